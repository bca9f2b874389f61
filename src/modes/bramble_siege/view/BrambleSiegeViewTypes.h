#pragma once
// The mode's scene components as template types, and the side names their files use.

#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "modes/bramble_siege/model/Faction.h"

namespace BrambleSiege::Gameplay::Data {
// Found by argument lookup when a template stores a side by name.
std::span<const std::pair<std::string_view, Faction>> SerializedEnumNames(Faction);
}  // namespace BrambleSiege::Gameplay::Data

namespace BrambleSiege {
void RegisterBrambleSiegeViewTypes();
}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::Faction, "BrambleSiege.Gameplay.Data.Faction")
