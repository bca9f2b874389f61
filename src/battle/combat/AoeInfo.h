#pragma once
// One circle of a capped radius query: which units lie inside, at most maxApply.

#include <cstdint>

#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle::GameWorld::Characters {

struct AoeInfo {
    FixMath::F64Vec3 centerPosition;
    FixMath::F64 sqrRadius;
    // The tentacle search reads a groups mask (1 Player, 2 Enemy, 3 both); the hex areas'
    // query an index into the unit registry's list of sides.
    int32_t targetGroupIndex = 0;
    int32_t maxApply = 0;
    // Neither query reads it.
    bool isCheckSameAoe = false;
};

}  // namespace Battle::GameWorld::Characters
