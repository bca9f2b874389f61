#pragma once
// Battle setup, modes and player and boss abilities not written yet. Each is replaced by its
// own header when written; until then it does nothing.

#include "battle/core/Placeholder.h"

EMBER_PLACEHOLDER_SYSTEM(Battle, TentacleSearchAreaSystem, "Battle.TentacleSearchAreaSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, TentacleGrabSystem, "Battle.TentacleGrabSystem")

EMBER_PLACEHOLDER_SERVICE(Battle, PlayerArmyFactory, "Battle.PlayerArmyFactory")
EMBER_PLACEHOLDER_SERVICE(Battle, ArenaArmyFactory, "Battle.ArenaArmyFactory")
EMBER_PLACEHOLDER_SERVICE(Battle, HeroCollectionBattleService, "Battle.HeroCollectionBattleService")
