#pragma once
// Stand-in until the "locations" document and its registry exist: registers, initialises, reads nothing.

#include "battle/core/Placeholder.h"

EMBER_PLACEHOLDER_SERVICE(Battle, LocationSharedDataRegistry, "Battle.LocationSharedDataRegistry")
