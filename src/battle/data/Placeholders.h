#pragma once
// Shared battle data and crowd steering not written yet. Each is replaced by its
// own header when written; until then it does nothing.

#include "battle/kernel/Placeholder.h"

EMBER_PLACEHOLDER_SYSTEM(Battle, UndeadAoeSystem, "Battle.UndeadAoeSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UndeadCloudSystem, "Battle.UndeadCloudSystem")
