// Ring sectors of boss locations: random points, their draws, and containment.

#include <gtest/gtest.h>

#include "battle/kernel/BattleRandom.h"
#include "battle/navigation/BossUnitsSphereAreaMath.h"
#include "math/F64Quat.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

TEST(BossUnitsSphereAreaMathTest, ContainmentIsInclusiveAtBothRadiiAndBothAngles) {
    // Ring 2..5 around (1, 0, 1), sector -30..60 degrees from +z.
    const BossUnitsSphereAreaSharedData area(F64(2), F64(3), F64(-30), F64(60), F64Vec3::forward,
                                             F64Vec3(F64(1), F64::Zero, F64(1)));
    const auto at = [&](F64 degrees, F64 radius) {
        // The containment measures the angle from the point to Direction: a point at +θ reads -θ.
        return F64Quat::FromAxisAngle(F64Vec3::up, -degrees) * F64Vec3::forward * radius + area.Position;
    };
    struct Case {
        F64Vec3 point;
        bool inside;
    };
    const Case cases[] = {
        {area.Position + F64Vec3(F64::Zero, F64::Zero, F64(3)), true},
        {area.Position + F64Vec3(F64::Zero, F64::Zero, F64(1)), false},  // inside the hole
        {area.Position + F64Vec3(F64::Zero, F64::Zero, F64(6)), false},  // beyond the ring
        {area.Position + F64Vec3(F64::Zero, F64(5), F64::Zero), false},  // 3-D distance, straight up
        {area.Position + F64Vec3(F64(-1), F64::Zero, F64(-3)), false},   // behind
        {at(F64(50), F64(3)), true},
        {at(F64(-20), F64(3)), true},
        {at(F64(70), F64(3)), false},
        {at(F64(-40), F64(3)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(BossUnitsSphereAreaMath::IsPointInArea(area, c.point), c.inside);
    }
    // Radii set to the point's own measured distance still hold it, at either edge.
    const F64Vec3 probe = at(F64(10), F64(4));
    const F64 d = F64Vec3::Distance(probe, area.Position);
    EXPECT_TRUE(BossUnitsSphereAreaMath::IsPointInArea(
        BossUnitsSphereAreaSharedData(d, F64::One, area.DegreesFrom, area.DegreesTo, area.Direction, area.Position),
        probe));
    EXPECT_TRUE(BossUnitsSphereAreaMath::IsPointInArea(
        BossUnitsSphereAreaSharedData(d - F64::One, F64::One, area.DegreesFrom, area.DegreesTo, area.Direction,
                                      area.Position),
        probe));
    EXPECT_FALSE(BossUnitsSphereAreaMath::IsPointInArea(
        BossUnitsSphereAreaSharedData(F64::FromRaw(d.Raw + 1), F64::One, area.DegreesFrom, area.DegreesTo,
                                      area.Direction, area.Position),
        probe));
    // A sector narrowed to the point's own angle still holds it; one raw further does not.
    const F64Vec3 point = at(F64(25), F64(3));
    const F64 a = F64Vec3::SignedAngle(point - area.Position, area.Direction, F64Vec3::up);
    BossUnitsSphereAreaSharedData edge = area;
    edge.DegreesFrom = edge.DegreesTo = a;
    EXPECT_TRUE(BossUnitsSphereAreaMath::IsPointInArea(edge, point));
    edge.DegreesFrom = F64::FromRaw(a.Raw + 1);
    edge.DegreesTo = F64(60);
    EXPECT_FALSE(BossUnitsSphereAreaMath::IsPointInArea(edge, point));
}

TEST(BossUnitsSphereAreaMathTest, RandomPointDrawsAngleThenRadiusAndNothingForEqualBounds) {
    const BossUnitsSphereAreaSharedData area(F64(4), F64(2), F64(-45), F64(45), F64Vec3(F64::Zero, F64::Zero, F64(3)),
                                             F64Vec3(F64(5), F64::Zero, F64(-2)));
    BattleRandom random;
    BattleRandom replay;
    const F64Vec3 point = BossUnitsSphereAreaMath::GetRandomPointOnCircle(area, random);
    const F64 angle = replay.Range(F64(-45), F64(45));
    const F64 radius = replay.Range(F64(4), F64(6));
    const F64Vec3 dir = F64Quat::FromAxisAngle(F64Vec3::up, angle) * area.Direction;
    EXPECT_EQ(point, F64Vec3::Normalize(dir) * radius + area.Position);
    EXPECT_EQ(random.Next(), replay.Next());

    // A fixed angle and radius draw nothing.
    const BossUnitsSphereAreaSharedData fixed(F64(3), F64::Zero, F64(90), F64(90), F64Vec3(F64(2), F64::Zero, F64::Zero),
                                              F64Vec3(F64(1), F64::Zero, F64(1)));
    BattleRandom untouched;
    BattleRandom fresh;
    const F64Vec3 spot = BossUnitsSphereAreaMath::GetRandomPointOnCircle(fixed, untouched);
    EXPECT_EQ(spot, F64Vec3::Normalize(F64Quat::FromAxisAngle(F64Vec3::up, F64(90)) * fixed.Direction) * F64(3) +
                        fixed.Position);
    EXPECT_EQ(untouched.Next(), fresh.Next());
}

}  // namespace
}  // namespace Battle
