#pragma once
// A unit's own speed, from the move speed of its level stats.

#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

inline void RestoreStatSpeed(Unit& unit) { unit.SetSpeed(unit.Stats->MoveSpeedF64()); }

}  // namespace Battle
