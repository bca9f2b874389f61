/*
 * Checks the fixed-point vectors F64Vec2 and F64Vec3 and the component helpers of VectorExtensions
 * on small inputs whose answers can be worked by hand. Whole-number arithmetic is compared
 * exactly, while lengths, unit vectors and angles mostly go through a tolerance, wider for the
 * Fastest variants. Several cases fix what happens at the edges: zero vectors, division by zero,
 * squares that wrap and axes that give no sign.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "math/F64.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"
#include "math/VectorExtensions.h"

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

namespace {

// Compares each component on its own, so tol bounds the error per axis and not the distance
// between the vectors.
void ExpectNear(F64Vec3 got, double x, double y, double z, double tol, const char* what) {
    EXPECT_NEAR(got.X().Double(), x, tol) << what;
    EXPECT_NEAR(got.Y().Double(), y, tol) << what;
    EXPECT_NEAR(got.Z().Double(), z, tol) << what;
}

TEST(F64Vec2, OperatorsRotationsAndCosBetween) {
    const F64Vec2 a(1, 2), b(3, 4);
    // Between two F64Vec2 the operator yields a scalar, 1 * 3 + 2 * 4 = 11, while between two
    // F64Vec3 it multiplies component by component. Code moved from one type to the other changes
    // meaning.
    EXPECT_EQ(a * b, F64(11));  // the dot product
    EXPECT_EQ(a + b, F64Vec2(4, 6));
    EXPECT_EQ(a - b, F64Vec2(-2, -2));
    EXPECT_EQ(-a, F64Vec2(-1, -2));
    EXPECT_EQ(a * F64::Two, F64Vec2(2, 4));
    EXPECT_EQ(F64::Two * a, F64Vec2(2, 4));
    EXPECT_EQ(a / F64::Two, F64Vec2(F64::Half, F64::One));
    EXPECT_EQ(a + F64::One, F64Vec2(2, 3));
    // Each component follows scalar division, where a zero divisor gives MaxValue instead of a
    // trap.
    EXPECT_EQ(a / F64::Zero, F64Vec2(F64::MaxValue, F64::MaxValue));
    EXPECT_EQ(F64Vec2(5, 7), F64Vec2::FromRaw(int64_t{5} << 32, int64_t{7} << 32));
    EXPECT_EQ(F64Vec2::FromRaw(1, 2).RawY, 2);

    // Rotate90 turns clockwise with y pointing up: (1, 0) becomes (0, -1). Rotate270 is the
    // quarter turn the other way.
    EXPECT_EQ(F64Vec2::Right().Rotate90(), F64Vec2::Down());
    EXPECT_EQ(F64Vec2::Right().Rotate270(), F64Vec2::Up());
    EXPECT_EQ(a.Rotate180(), F64Vec2(-1, -2));

    // A zero vector has no angle, and the result is MaxValue, far outside the range of a cosine. A
    // caller testing for a cosine above some threshold will see that test pass.
    EXPECT_EQ(F64Vec2::CosBetween(F64Vec2::Zero(), a), F64::MaxValue);
    EXPECT_NEAR(F64Vec2::CosBetween(F64Vec2(1, 0), F64Vec2(1, 1)).Double(), 0.70710678, 2e-4);
    EXPECT_NEAR(F64Vec2::Length(b).Double(), 5.0, 1e-6);
    EXPECT_EQ(F64Vec2::Normalize(F64Vec2::Zero()), F64Vec2::Zero());
    EXPECT_NEAR(b.Normalized().X().Double(), 0.6, 1e-7);
    EXPECT_EQ(b.sqrMagnitude(), F64(25));
}

TEST(F64Vec3, OperatorsAndConstants) {
    const F64Vec3 a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a * b, F64Vec3(4, 10, 18));  // component-wise
    EXPECT_EQ(F64Vec3::Dot(a, b), F64(32));
    EXPECT_EQ(a - b, F64Vec3(-3, -3, -3));
    EXPECT_EQ(a - F64::One, F64Vec3(0, 1, 2));
    // Right cross Up gives Forward, and swapping the operands flips the sign; the signed angles
    // below depend on this handedness.
    EXPECT_EQ(F64Vec3::Cross(F64Vec3::Right(), F64Vec3::Up()), F64Vec3::Forward());
    EXPECT_EQ(F64Vec3::Cross(F64Vec3::Up(), F64Vec3::Right()), F64Vec3::Back());
    // a + (b - a) * 2 is (1 + 6, 2 + 6, 3 + 6), so a factor beyond one runs past b.
    EXPECT_EQ(F64Vec3::Lerp(a, b, F64::Two), F64Vec3(7, 8, 9));  // not clamped
    EXPECT_EQ(F64Vec3::zero, F64Vec3::Zero());
    EXPECT_EQ(F64Vec3::forward, F64Vec3::AxisZ());
    EXPECT_EQ(F64Vec3::back, F64Vec3(0, 0, -1));
    EXPECT_EQ(F64Vec3::up, F64Vec3::AxisY());
    EXPECT_EQ(F64Vec3::right, F64Vec3::AxisX());
    EXPECT_EQ(F64Vec3::FromFloat(0.5f, -1, 2), F64Vec3(F64::Half, -1, 2));
    F64Vec3 v;
    v.SetZ(F64::Two);
    EXPECT_EQ(v, F64Vec3(0, 0, 2));
    EXPECT_EQ(F64Vec3(1, F64::Half, -2).ToString(), "(1, 0.5, -2)");
}

TEST(F64Vec3, LengthsAndNormalisation) {
    EXPECT_EQ(F64Vec3::Normalize(F64Vec3::Zero()), F64Vec3::Zero());
    // The length is zero, so there is no direction to scale; the zero vector comes back instead of
    // saturated components.
    EXPECT_EQ(F64Vec3::NormalizeFastest(F64Vec3::Zero()), F64Vec3::Zero());
    ExpectNear(F64Vec3::Normalize(F64Vec3(3, 4, 0)), 0.6, 0.8, 0, 1e-7, "Normalize");
    ExpectNear(F64Vec3::NormalizeFastest(F64Vec3(3, 4, 0)), 0.6, 0.8, 0, 1e-3, "NormalizeFastest");
    ExpectNear(F64Vec3(0, 0, 9).normalized(), 0, 0, 1, 1e-7, "normalized");
    EXPECT_NEAR(F64Vec3(2, 3, 6).magnitude().Double(), 7.0, 1e-6);
    EXPECT_NEAR(F64Vec3::LengthFastest(F64Vec3(2, 3, 6)).Double(), 7.0, 1e-3);
    EXPECT_NEAR(F64Vec3::Distance(F64Vec3(1, 1, 1), F64Vec3(4, 5, 1)).Double(), 5.0, 1e-6);
    // Squares are summed without pre-scaling and wrap at 2^31.
    EXPECT_EQ(F64Vec3::LengthSqr(F64Vec3(46340, 0, 0)), F64(2147395600));
    // 46340 squared is 2147395600, still below 2^31 = 2147483648. 46341 squared is 2147488281,
    // which is 4633 past it and reads as -2147479015, so a longer vector can compare as shorter.
    EXPECT_EQ(F64Vec3::LengthSqr(F64Vec3(46341, 0, 0)).Raw, F64::FromRaw(int64_t{2147488281} << 32).Raw);
    EXPECT_LT(F64Vec3::LengthSqr(F64Vec3(46341, 0, 0)), F64::Zero);
}

TEST(F64Vec3, MoveTowards) {
    const F64Vec3 from(0, 0, 0), to(3, 4, 0);
    // The distance is 5, so a delta of 5 must land on the target exactly, without rounding left
    // over from a scaled step. When both points coincide the distance is zero and the target comes
    // back before it can serve as a divisor.
    struct Case {
        const char* name;
        F64Vec3 current, target;
        F64 maxDelta;
        F64Vec3 expected;
    } cases[] = {
        {"reaches", from, to, F64(5), to},
        {"overshoot returns target", from, to, F64(9), to},
        {"already there", to, to, F64::Zero, to},
        {"already there, negative delta", to, to, F64(-1), to},
        {"zero delta stays", from, to, F64::Zero, from},
    };
    for (const auto& c : cases) EXPECT_EQ(F64Vec3::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.name;
    ExpectNear(F64Vec3::MoveTowards(from, to, F64::One), 0.6, 0.8, 0, 1e-6, "one step");
    // A negative delta steps backwards along the same line: one unit away from (3, 4, 0) is (-0.6,
    // -0.8, 0).
    ExpectNear(F64Vec3::MoveTowards(from, to, F64(-1)), -0.6, -0.8, 0, 1e-6, "negative delta moves away");
    // Exact division first, then the product, then the sum.
    const F64 dist = F64::Sqrt(F64(25));
    const F64Vec3 step = F64Vec3::MoveTowards(from, to, F64::Ratio(1, 3));
    // Raw values are compared because each operation rounds; multiplying before dividing could end
    // on different low bits.
    EXPECT_EQ(step.RawX, ((F64(3) / dist) * F64::Ratio(1, 3)).Raw);
}

TEST(F64Vec3, Angles) {
    // No angle is defined against a zero vector, and the answer is Zero rather than an error.
    EXPECT_EQ(F64Vec3::Angle(F64Vec3(1, 2, 3), F64Vec3::Zero()), F64::Zero);
    EXPECT_NEAR(F64Vec3::Angle(F64Vec3::Right(), F64Vec3::Up()).Double(), 90.0, 1e-5);
    EXPECT_NEAR(F64Vec3::Angle(F64Vec3::Right(), F64Vec3::Left()).Double(), 180.0, 1e-4);
    EXPECT_NEAR(F64Vec3::Angle(F64Vec3(1, 1, 0), F64Vec3::Right()).Double(), 45.0, 1e-4);
    // The sign comes from the cross product measured along the axis. Opposite vectors have a zero
    // cross product, so the result is zero although the unsigned angle is 180.
    EXPECT_EQ(F64Vec3::SignedAngle(F64Vec3::Right(), F64Vec3::Left(), F64Vec3::Up()), F64::Zero);
    // Forward cross Right points along Up, which makes the angle positive; with the operands
    // swapped it points down and the angle becomes -90.
    EXPECT_NEAR(F64Vec3::SignedAngle(F64Vec3::Forward(), F64Vec3::Right(), F64Vec3::Up()).Double(), 90.0, 1e-5);
    EXPECT_NEAR(F64Vec3::SignedAngle(F64Vec3::Right(), F64Vec3::Forward(), F64Vec3::Up()).Double(), -90.0, 1e-5);
    // Axis in the plane of the two vectors: Zero.
    EXPECT_EQ(F64Vec3::SignedAngle(F64Vec3::Right(), F64Vec3::Forward(), F64Vec3::Right()), F64::Zero);
}

TEST(VectorExtensions, ReplaceAndProject) {
    const F64Vec3 v(1, 2, 3);
    // The round trip loses the height: (1, 2, 3) becomes (1, 3) and returns as (1, 0, 3).
    EXPECT_EQ(VectorExtensions::FromXZ(VectorExtensions::XZ(v)), F64Vec3(1, 0, 3));
    // The z component lands in Y of the F64Vec2, so Y of a vector made by XZ means depth and not
    // height.
    EXPECT_EQ(VectorExtensions::XZ(v), F64Vec2(1, 3));
    EXPECT_EQ(VectorExtensions::YZ(v), F64Vec2(2, 3));
    EXPECT_EQ(VectorExtensions::OnlyY(v), F64Vec3(0, 2, 0));
    // The With helpers return a changed copy; v is const and serves unchanged as the input of each
    // following line.
    EXPECT_EQ(VectorExtensions::WithX(v, 9), F64Vec3(9, 2, 3));
    EXPECT_EQ(VectorExtensions::WithY(v, 9), F64Vec3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::WithZ(v, 9), F64Vec3(1, 2, 9));
    EXPECT_EQ(VectorExtensions::WithX(F64Vec2(1, 2), 9), F64Vec2(9, 2));
    EXPECT_EQ(VectorExtensions::WithY(F64Vec2(1, 2), 9), F64Vec2(1, 9));
}

}  // namespace
