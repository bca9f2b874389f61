#pragma once
#include <filesystem>
#include <ostream>

namespace Ember {

// Commits the data folder "configs" of the package stand-in through Globals, as the device
// does (copy, unpack, language switch), walks every table of the committed manager and
// reports it; the engine's console lines go to out as they are written. Returns false on a
// failure, which it reports on err.
bool CommitPackagedConfigs(const std::filesystem::path& packageDir, const std::filesystem::path& persistentDir,
                           std::ostream& out, std::ostream& err);

}  // namespace Ember
