#pragma once
// One area that lives for a while: a circle growing from a start to an end radius, narrowed to
// a sector in front of its source or replaced by an axis-aligned rectangle. Always copied.

#include <cstdint>

#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

struct AreaEffect {
    AreaEffect() = default;
    AreaEffect(int32_t id, int32_t sourceIndex, FixMath::F64 sqrtStartRadius, FixMath::F64 sqrtEndRadius,
               FixMath::F64 sqrRadiusCurrent, FixMath::F64 duration, int32_t aoeAngle, int32_t targetGroupIndex,
               FixMath::F64Vec3 position, FixMath::F64 progress, bool isApplyToHeroes, bool isCheckSameAoe,
               int32_t maxApply, FixMath::F64Vec3 sourceForward, bool isApplyToBosses, bool isApplyWhenDeadSource,
               FixMath::F64 aoeRectSizeX, FixMath::F64 aoeRectSizeZ)
        : id(id),
          sourceIndex(sourceIndex),
          sqrtStartRadius(sqrtStartRadius),
          sqrtEndRadius(sqrtEndRadius),
          sqrRadiusCurrent(sqrRadiusCurrent),
          duration(duration),
          aoeAngle(aoeAngle),
          targetGroupIndex(targetGroupIndex),
          position(position),
          progress(progress),
          isApplyToHeroes(isApplyToHeroes),
          isApplyToBosses(isApplyToBosses),
          isCheckSameAoe(isCheckSameAoe),
          maxApply(maxApply),
          sourceForward(sourceForward),
          isApplyWhenDeadSource(isApplyWhenDeadSource),
          aoeRectSizeX(aoeRectSizeX),
          aoeRectSizeZ(aoeRectSizeZ) {}

    int32_t id = 0;
    // Registry index of the unit that made the area.
    int32_t sourceIndex = 0;
    // Despite the names, the two radii are held squared.
    FixMath::F64 sqrtStartRadius;
    FixMath::F64 sqrtEndRadius;
    // The squared radius the next query uses.
    FixMath::F64 sqrRadiusCurrent;
    // Seconds from start to end size; 0 is the end size at once.
    FixMath::F64 duration;
    // Sector width in degrees around sourceForward; outside 1..359 all around.
    int32_t aoeAngle = 0;
    // Index into the registry's allGroups; -1 matches nobody.
    int32_t targetGroupIndex = -1;
    FixMath::F64Vec3 position;
    // The area ends once this reaches 1.
    FixMath::F64 progress;
    bool isApplyToHeroes = false;
    bool isApplyToBosses = false;
    // True: only this same area's hits keep a unit out; false: any area of the system's.
    bool isCheckSameAoe = false;
    // Most new units one query reports; 0 or less none.
    int32_t maxApply = 0;
    FixMath::F64Vec3 sourceForward;
    bool isApplyWhenDeadSource = false;
    // Full sizes of the rectangle used while the radius is not positive.
    FixMath::F64 aoeRectSizeX;
    FixMath::F64 aoeRectSizeZ;
};

}  // namespace Battle
