/*
 * Checks the fixed-point easing curves at two strengths: constants and the in-out sine must match
 * bit for bit, while all 32 kinds must stay close to curves computed in double precision.
 * Reference gives those curves for t from 0 to 1, and the last test scales them to a distance of
 * 10 and compares 41 points of each kind. The vector overloads are compared only with the scalar
 * one, so their curves are right only if the scalar tests pass too. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "math/Easing.h"

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Utils::Easings::Easing;
using Utils::Easings::EasingFunction;
using Kind = EasingFunction::Ease;

namespace {

TEST(Easing, BindingConstants) {
    // Raw values count units of 1 / 2^32. DOT_3 is 0.3 as a float, which has only 24 significant
    // bits: 0x99999A * 2^-25, scaled by 2^32, gives 0x4CCCCD00, whereas a more precise 0.3 would
    // begin 0x4CCCCCCC. A constant recomputed in double precision therefore fails here.
    EXPECT_EQ(EasingFunction::DOT_3.Raw, 0x4CCCCD00);
    EXPECT_EQ(EasingFunction::EASING_VAL.Raw, 0x1B39AC000);
    EXPECT_EQ(EasingFunction::SOME_CONST.Raw, 0x186666600);
    EXPECT_EQ(EasingFunction::QUART.Raw, 0x40000000);
    EXPECT_EQ(EasingFunction::NATURAL_LOG_OF_2.Raw, F64::LN2.Raw);
    // The float-rounded raws are what a single-precision literal gives.
    EXPECT_EQ(F64::FromFloat(0.3f).Raw, EasingFunction::DOT_3.Raw);
    EXPECT_EQ(F64::FromFloat(1.70158f).Raw, EasingFunction::EASING_VAL.Raw);
    EXPECT_EQ(F64::FromFloat(1.525f).Raw, EasingFunction::SOME_CONST.Raw);
    for (float f : {0.2f, 2.5f, 2.2f, 1.2f}) EXPECT_NE(F64::FromFloat(f).Raw, 0);
    EXPECT_EQ(F64::FromFloat(0.2f).Raw, 0x33333340);
    EXPECT_EQ(F64::FromFloat(2.2f).Raw, 0x233333400);
    EXPECT_EQ(F64::FromFloat(1.2f).Raw, 0x133333400);
}

TEST(Easing, UnknownKindThrows) {
    try {
        // 32 is the first number past the last kind. The message must show that number, and the
        // vector overload below must refuse a bad kind just as the scalar one does.
        Easing::Ease(F64::Zero, F64::One, F64::Half, static_cast<Kind>(32));
        FAIL() << "expected ArgumentOutOfRangeException";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("Easing function '32' is not defined"), std::string::npos);
    }
    EXPECT_THROW(Easing::Ease(F64Vec3(), F64Vec3(), F64::Half, static_cast<Kind>(-1)),
                 Ember::ArgumentOutOfRangeException);
}

TEST(Easing, InOutSineIsExact) {
    const F64 from = F64(2), to = F64(12);
    // start + ((-d) * Half) * (Cos(Pi * t) - One), bit for bit.
    for (F64 t : {F64::Zero, F64::Ratio(1, 3), F64::Half, F64::One, F64::Ratio(7, 5)}) {
        // Fixed-point products lose low bits, so the grouping is part of the result: a form that
        // is equal on paper can differ in the last bits and fail here. The 7/5 in the list also
        // shows that t is not clamped.
        const F64 expected = from + ((-(to - from)) * F64::Half) * (F64::Cos(F64::Pi * t) - F64::One);
        EXPECT_EQ(Easing::Ease(from, to, t, Kind::EaseInOutSine).Raw, expected.Raw) << t.ToString();
    }
    // Within a few raw units per unit of distance at the ends and the middle.
    const int64_t slack = 4 * 10 + 4;
    EXPECT_NEAR(Easing::Ease(from, to, F64::Zero, Kind::EaseInOutSine).Raw, from.Raw, slack);
    EXPECT_NEAR(Easing::Ease(from, to, F64::Half, Kind::EaseInOutSine).Raw, F64(7).Raw, slack);
    EXPECT_NEAR(Easing::Ease(from, to, F64::One, Kind::EaseInOutSine).Raw, to.Raw, slack);
}

TEST(Easing, VectorsEaseEachComponentWithTheSameT) {
    const F64 t = F64::Ratio(1, 3);
    const F64Vec3 a(0, 10, -4), b(8, -2, 4);
    const F64Vec3 got = Easing::Ease(a, b, t, Kind::EaseOutQuad);
    EXPECT_EQ(got.X(), Easing::Ease(a.X(), b.X(), t, Kind::EaseOutQuad));
    EXPECT_EQ(got.Y(), Easing::Ease(a.Y(), b.Y(), t, Kind::EaseOutQuad));
    EXPECT_EQ(got.Z(), Easing::Ease(a.Z(), b.Z(), t, Kind::EaseOutQuad));
    const F64Vec2 g2 = Easing::Ease(F64Vec2(0, 4), F64Vec2(4, 0), t, Kind::EaseInOutSine);
    EXPECT_EQ(g2.Y(), Easing::Ease(F64(4), F64::Zero, t, Kind::EaseInOutSine));
}

// Every curve against its standard double-precision form, on 0 to 10.
double Reference(Kind kind, double t) {
    const double pi = M_PI;
    // Each later branch moves v to the middle of its own bounce before squaring it; the comma
    // makes the shift happen first, and v is a by-value copy. For v = 0.5 the second branch
    // applies: 0.5 - 1.5 / 2.75 is about -0.04545, and 7.5625 times its square plus 0.75 gives
    // 0.765625.
    auto outBounce = [](double v) {
        if (v < 1 / 2.75) return 7.5625 * v * v;
        if (v < 2 / 2.75) return v -= 1.5 / 2.75, 7.5625 * v * v + 0.75;
        if (v < 2.5 / 2.75) return v -= 2.25 / 2.75, 7.5625 * v * v + 0.9375;
        return v -= 2.625 / 2.75, 7.5625 * v * v + 0.984375;
    };
    const double s = 1.70158, s2 = s * 1.525, p = 0.3;
    const double u = 2 * t;
    switch (kind) {
        case Kind::EaseInQuad: return t * t;
        case Kind::EaseOutQuad: return -t * (t - 2);
        case Kind::EaseInOutQuad: return u < 1 ? u * u / 2 : -((u - 1) * (u - 3) - 1) / 2;
        case Kind::EaseInCubic: return t * t * t;
        case Kind::EaseOutCubic: return std::pow(t - 1, 3) + 1;
        case Kind::EaseInOutCubic: return u < 1 ? u * u * u / 2 : (std::pow(u - 2, 3) + 2) / 2;
        case Kind::EaseInQuart: return std::pow(t, 4);
        case Kind::EaseOutQuart: return -(std::pow(t - 1, 4) - 1);
        case Kind::EaseInOutQuart: return u < 1 ? std::pow(u, 4) / 2 : -(std::pow(u - 2, 4) - 2) / 2;
        case Kind::EaseInQuint: return std::pow(t, 5);
        case Kind::EaseOutQuint: return std::pow(t - 1, 5) + 1;
        case Kind::EaseInOutQuint: return u < 1 ? std::pow(u, 5) / 2 : (std::pow(u - 2, 5) + 2) / 2;
        case Kind::EaseInSine: return 1 - std::cos(t * pi / 2);
        case Kind::EaseOutSine: return std::sin(t * pi / 2);
        case Kind::EaseInOutSine: return -(std::cos(pi * t) - 1) / 2;
        // This curve does not start at zero: at t = 0 it gives 2^-10, about 0.00098. Over a
        // distance of 10 that is far above the tolerance, so the easing under test must not snap
        // to its start value.
        case Kind::EaseInExpo: return std::pow(2, 10 * (t - 1));
        case Kind::EaseOutExpo: return 1 - std::pow(2, -10 * t);
        case Kind::EaseInOutExpo: return u < 1 ? std::pow(2, 10 * (u - 1)) / 2 : (2 - std::pow(2, -10 * (u - 1))) / 2;
        case Kind::EaseInCirc: return 1 - std::sqrt(1 - t * t);
        case Kind::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Kind::EaseInOutCirc:
            return u < 1 ? -(std::sqrt(1 - u * u) - 1) / 2 : (std::sqrt(1 - (u - 2) * (u - 2)) + 1) / 2;
        case Kind::Linear: return t;
        case Kind::Spring:
            return (std::sin(t * pi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
        case Kind::EaseInBounce: return 1 - outBounce(1 - t);
        case Kind::EaseOutBounce: return outBounce(t);
        case Kind::EaseInOutBounce: return u < 1 ? (1 - outBounce(1 - u)) / 2 : outBounce(u - 1) / 2 + 0.5;
        case Kind::EaseInBack: return t * t * ((s + 1) * t - s);
        case Kind::EaseOutBack: return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1;
        case Kind::EaseInOutBack:
            return u < 1 ? u * u * ((s2 + 1) * u - s2) / 2 : ((u - 2) * (u - 2) * ((s2 + 1) * (u - 2) + s2) + 2) / 2;
        // The ends are pinned because the formula misses them: at t = 0 it would give about
        // -0.00049. The exact comparisons work because 0/40 and 40/40 convert to exactly 0 and 1.
        case Kind::EaseInElastic:
            return t == 0 ? 0 : t == 1 ? 1 : -(std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * 2 * pi / p));
        case Kind::EaseOutElastic:
            return t == 0 ? 0 : t == 1 ? 1 : std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * pi / p) + 1;
        case Kind::EaseInOutElastic:
            if (t == 0) return 0;
            if (u == 2) return 1;
            return u < 1 ? -0.5 * std::pow(2, 10 * (u - 1)) * std::sin((u - 1 - p / 4) * 2 * pi / p)
                         : std::pow(2, -10 * (u - 1)) * std::sin((u - 1 - p / 4) * 2 * pi / p) * 0.5 + 1;
    }
    // Reached only by a kind without a case above. EXPECT_NEAR fails on NaN, so such a kind is
    // reported and cannot pass unnoticed.
    return NAN;
}

TEST(Easing, EveryKindFollowsItsStandardCurve) {
    for (int k = 0; k < 32; ++k) {
        const auto kind = static_cast<Kind>(k);
        for (int i = 0; i <= 40; ++i) {
            const F64 t = F64::Ratio(i, 40);
            // The reference gets t as the fixed-point value really holds it, not i / 40.0, so
            // rounding in t does not count as an error of the curve.
            const double want = 10 * Reference(kind, t.Double());
            EXPECT_NEAR(Easing::Ease(F64::Zero, F64(10), t, kind).Double(), want, 2e-5) << "kind " << k << " t " << i;
        }
    }
    // Only Linear and Spring clamp t.
    EXPECT_EQ(Easing::Ease(F64::Zero, F64(10), F64::Two, Kind::Linear), F64(10));
    EXPECT_EQ(Easing::Ease(F64::Zero, F64(10), F64::Two, Kind::Spring), F64(10));
    // Without a clamp the square goes on past the end: 10 * 2 * 2 is 40.
    EXPECT_EQ(Easing::Ease(F64::Zero, F64(10), F64::Two, Kind::EaseInQuad), F64(40));
}

}  // namespace
