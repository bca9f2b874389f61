#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Ember {

// Every problem of a data folder, one line each naming the file, the row, the field and the
// value: files that do not parse, config references that name no row, boss player abilities
// named where a unit ability belongs, rows the prewarm walk cannot read, and battle records
// whose location or boss is missing. Empty when the data can play.
std::vector<std::string> FindDataProblems(const std::filesystem::path& dataDir);

// Runs FindDataProblems, prints every problem and a summary line with their count and the
// time the check took. Returns false when any problem was found.
bool CheckDataFolder(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Ember
