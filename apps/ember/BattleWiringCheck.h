#pragma once
#include <filesystem>
#include <ostream>

namespace Ember {

// Wires one headless battle on a fresh locator over the data folder and reports its step
// list. Returns false when the wiring fails.
bool CheckBattleWiring(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Ember
