#pragma once
// Containment in, and random points of, the ring sectors of a boss location. The random
// point draws from the battle's random source: angle first, then radius.

#include "battle/content/BossUnitsSphereAreaSharedData.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleRandom;

class BossUnitsSphereAreaMath {
public:
    static FixMath::F64Vec3 GetRandomPointOnCircle(const BossUnitsSphereAreaSharedData& area, BattleRandom& random);
    // The angle is measured from the point's direction to Direction, the opposite sense of
    // GetRandomPointOnCircle's; both agree on sectors symmetric about Direction.
    static bool IsPointInArea(const BossUnitsSphereAreaSharedData& area, FixMath::F64Vec3 point);
};

}  // namespace Battle
