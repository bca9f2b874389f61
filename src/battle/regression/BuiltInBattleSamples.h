#pragma once
// The files of data/battles as the library was built. The build writes the definitions into
// its own tree from the folder; nothing else reads them.

#include <string_view>
#include <vector>

#include "battle/regression/BattleAutoTestsContainer.h"

namespace Battle {

// Every sample of the folder, goldens or not, in name order.
const std::vector<BattleSampleText>& BuiltInBattleSamples();

// The text of goldens.json; "{}" when the folder has none.
std::string_view BuiltInBattleGoldens();

}  // namespace Battle
