#pragma once
#include <filesystem>
#include <ostream>

namespace Ember {

// Parses every JSON file of the bundled data folder and reports what it found.
// Returns false when a file is missing or does not parse.
bool CheckDataFolder(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Ember
