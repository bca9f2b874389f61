#pragma once
// Battle setup, modes and player and boss abilities not written yet. Each is replaced by its
// own header when written; until then it does nothing.

#include "battle/kernel/Placeholder.h"

EMBER_PLACEHOLDER_SYSTEM(Battle, TentacleSearchAreaSystem, "Battle.TentacleSearchAreaSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, TentacleGrabSystem, "Battle.TentacleGrabSystem")
