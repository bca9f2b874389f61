#pragma once
#include <filesystem>
#include <ostream>

namespace Ember {

// Loads every table of the bundled data folder through a config manager, as start-up does,
// and reports the walk on out. Returns false when a table has no file or fails to load, which it
// reports on err.
bool PrewarmBundledConfigs(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace Ember
