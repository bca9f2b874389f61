/*
 * Works on ring sectors around area.Position: one method turns Direction about the up axis by a
 * random angle and scales it to a random radius, the other tests distance and then angle.
 */
#include "battle/navigation/BossUnitsSphereAreaMath.h"

#include "battle/kernel/BattleRandom.h"
#include "math/F64Quat.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

F64Vec3 BossUnitsSphereAreaMath::GetRandomPointOnCircle(const BossUnitsSphereAreaSharedData& area,
                                                        BattleRandom& random) {
    F64 angle = random.Range(area.DegreesFrom, area.DegreesTo);
    F64Vec3 dir = F64Quat::FromAxisAngle(F64Vec3::up, angle) * area.Direction;
    F64 radius = random.Range(area.RadiusStart, area.RadiusStart + area.RadiusLength);
    // Normalizing keeps the length of Direction out of the radius; RadiusStart 3 and RadiusLength
    // 2 give 3 to 5.
    return F64Vec3::Normalize(dir) * radius + area.Position;
}

bool BossUnitsSphereAreaMath::IsPointInArea(const BossUnitsSphereAreaSharedData& area, F64Vec3 point) {
    F64 d = F64Vec3::Distance(point, area.Position);
    if (d < area.RadiusStart || d > area.RadiusStart + area.RadiusLength) {
        return false;
    }
    F64 a = F64Vec3::SignedAngle(point - area.Position, area.Direction, F64Vec3::up);
    return area.DegreesFrom <= a && a <= area.DegreesTo;
}

}  // namespace Battle
