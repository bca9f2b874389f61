#pragma once
// One area that travels with a projectile: a circle at the projectile's latest position, swept
// back along the way it came during the last step. Always copied.

#include <cstdint>

#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

struct AreaEffectPiercing {
    AreaEffectPiercing() = default;
    AreaEffectPiercing(int32_t id, int32_t sourceIndex, FixMath::F64 sqrRadius, int32_t aoeAngle,
                       int32_t targetGroupIndex, FixMath::F64Vec3 position, FixMath::F64Vec3 prevPosition,
                       bool isApplyToHeroes, bool isCheckSameAoe, int32_t maxApply, FixMath::F64Vec3 sourceForward,
                       bool isApplyToBosses, int32_t numExtraChecks)
        : id(id),
          sourceIndex(sourceIndex),
          sqrRadius(sqrRadius),
          aoeAngle(aoeAngle),
          targetGroupIndex(targetGroupIndex),
          position(position),
          prevPosition(prevPosition),
          isApplyToHeroes(isApplyToHeroes),
          isApplyToBosses(isApplyToBosses),
          isCheckSameAoe(isCheckSameAoe),
          maxApply(maxApply),
          sourceForward(sourceForward),
          numExtraChecks(numExtraChecks) {}

    int32_t id = 0;
    // Registry index of the unit that made the area.
    int32_t sourceIndex = 0;
    FixMath::F64 sqrRadius;
    // Sector width in degrees around sourceForward; outside 1..359 all around.
    int32_t aoeAngle = 0;
    // Index into the registry's allGroups; -1 matches nobody.
    int32_t targetGroupIndex = -1;
    // The projectile's position at the last refresh, and at the refresh before.
    FixMath::F64Vec3 position;
    FixMath::F64Vec3 prevPosition;
    bool isApplyToHeroes = false;
    bool isApplyToBosses = false;
    // True: only this same area's hits keep a unit out; false: any area of the system's.
    bool isCheckSameAoe = false;
    // Most new units one query reports; 0 or less none.
    int32_t maxApply = 0;
    FixMath::F64Vec3 sourceForward;
    // Test points spread back towards prevPosition; 0 or less: position only.
    int32_t numExtraChecks = 0;
};

}  // namespace Battle
