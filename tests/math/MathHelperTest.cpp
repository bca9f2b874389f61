/*
 * Checks fixed-point interpolation, clamping and easing, and a few integer helpers, mostly against
 * tables of expected values. A row's name or input is printed when it fails, so one loop can serve
 * many cases and still show which one broke.
 */
#include <gtest/gtest.h>

#include <climits>

#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/MathHelper.h"

using Core::Utils::MathHelper;
using FixMath::F64;
using FixMath::F64Vec3;

namespace {

F64 D(double v) { return F64::FromDouble(v); }

TEST(MathHelper, InterpolationAndClamping) {
    struct Case {
        const char* name;
        F64 got, expected;
    } cases[] = {
        {"Lerp clamps t", MathHelper::Lerp(0, 10, 2), F64(10)},
        {"LerpUnclamped", MathHelper::LerpUnclamped(0, 10, 2), F64(20)},
        {"InverseLerp a = b", MathHelper::InverseLerp(5, 5, 7), F64::Zero},
        {"InverseLerp clamps", MathHelper::InverseLerp(0, 10, 15), F64::One},
        {"InverseLerp inside", MathHelper::InverseLerp(0, 10, 5), F64::Half},
        {"InverseLerpUnclamped", MathHelper::InverseLerpUnclamped(0, 10, 15), D(1.5)},
        {"InverseLerpUnclamped a = b", MathHelper::InverseLerpUnclamped(5, 5, 7), F64::MaxValue},
        {"vector InverseLerp", MathHelper::InverseLerp(F64Vec3(0, 0, 0), F64Vec3(4, 0, 0), F64Vec3(1, 5, 0)),
         D(0.25)},
        {"vector InverseLerp a = b", MathHelper::InverseLerp(F64Vec3(1, 1, 1), F64Vec3(1, 1, 1), F64Vec3(2, 2, 2)),
         F64::MaxValue},
        {"Clamp tests min first", MathHelper::Clamp(5, 10, 0), F64(10)},
        {"F64::Clamp tests max first", F64::Clamp(5, 10, 0), F64::Zero},
        {"Clamp01 negative", MathHelper::Clamp01(F64::FromRaw(-1)), F64::Zero},
        {"Clamp01 above", MathHelper::Clamp01(F64::Two), F64::One},
        {"OutQuartEase 0", MathHelper::OutQuartEase(0, 1, 0), F64::Zero},
        {"OutQuartEase 0.5", MathHelper::OutQuartEase(0, 1, F64::Half), D(0.9375)},
        {"OutQuartEase 1", MathHelper::OutQuartEase(0, 1, 1), F64::One},
    };
    // Raw values are compared without tolerance, so a result that is off by a single raw unit
    // fails.
    for (const auto& c : cases) EXPECT_EQ(c.got.Raw, c.expected.Raw) << c.name;
    // MathHelper::Lerp and F64::Lerp round differently.
    const F64 a = F64::FromRaw(1), b = F64::FromRaw(3), t = F64::Half;
    // The exact midpoint of raw 1 and raw 3 is raw 2; F64::Lerp lands one raw unit lower, so
    // swapping one function for the other changes results.
    EXPECT_EQ(MathHelper::Lerp(a, b, t).Raw, 2);
    EXPECT_EQ(F64::Lerp(a, b, t).Raw, 1);
}

TEST(MathHelper, IntegerHelpers) {
    // Ties go towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(MathHelper::RoundToInt(D(2.5)), 3);
    EXPECT_EQ(MathHelper::RoundToInt(D(-2.5)), -2);
    struct Case {
        int x;
        bool isPower;
        int power;
    } cases[] = {
        {0, false, 0}, {1, true, 0}, {3, false, 1}, {6, false, 2}, {1024, true, 10},
        {65536, true, 16}, {INT_MAX, false, 30}, {INT_MIN, true, 0}, {-8, false, 0},
    };
    // The power is the exponent of the largest power of two not above x: 6 gives 2, since 4 <= 6 <
    // 8. Zero and negative inputs give 0, yet INT_MIN, a single set bit, still counts as a power
    // of two.
    for (const auto& c : cases) {
        EXPECT_EQ(MathHelper::IsPowerOfTwo(c.x), c.isPower) << c.x;
        EXPECT_EQ(MathHelper::GetPowerOfTwo(c.x), c.power) << c.x;
    }
}

}  // namespace
