#pragma once
// Interpolation, clamping and integer helpers of the battle, in F64 arithmetic.

#include <bit>
#include <cstdint>

#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Core::Utils {

using FixMath::F64;
using FixMath::F64Vec3;

class MathHelper {
public:
    // a + (b - a) * t; not F64::Lerp, which rounds differently.
    static constexpr F64 Lerp(F64 a, F64 b, F64 t) noexcept { return a + (b - a) * Clamp01(t); }
    static constexpr F64 LerpUnclamped(F64 a, F64 b, F64 t) noexcept { return a + (b - a) * t; }

    static constexpr F64 InverseLerp(F64 a, F64 b, F64 value) noexcept {
        return a == b ? F64::Zero : Clamp01((value - a) / (b - a));
    }
    // With a = b this is MaxValue (the exact division by zero).
    static constexpr F64 InverseLerpUnclamped(F64 a, F64 b, F64 value) noexcept { return (value - a) / (b - a); }
    // Position of value's projection on the line from a to b; not clamped, MaxValue for a = b.
    static constexpr F64 InverseLerp(F64Vec3 a, F64Vec3 b, F64Vec3 value) noexcept {
        const F64Vec3 ab = b - a;
        return F64Vec3::Dot(value - a, ab) / F64Vec3::Dot(ab, ab);
    }

    // The lower bound is tested first (F64::Clamp tests the upper one first).
    static constexpr F64 Clamp(F64 value, F64 minimum, F64 maximum) noexcept {
        return value < minimum ? minimum : (value > maximum ? maximum : value);
    }
    static constexpr F64 Clamp01(F64 value) noexcept {
        return value < F64::Zero ? F64::Zero : (value > F64::One ? F64::One : value);
    }

    static constexpr F64 OutQuartEase(F64 from, F64 to, F64 lifetimePercentage) noexcept {
        const F64 p = lifetimePercentage - F64::One;
        return from + (to - from) * (-((((p * p) * p) * p) - F64::One));
    }

    static constexpr int32_t RoundToInt(F64 v) noexcept { return F64::RoundToInt(v); }

    // Exactly one bit set in the 32-bit pattern, so also true for the most negative int.
    static constexpr bool IsPowerOfTwo(int32_t x) noexcept { return std::popcount(static_cast<uint32_t>(x)) == 1; }
    // floor(log2 x) for x >= 1; 0 for 0 and for negative x.
    static constexpr int32_t GetPowerOfTwo(int32_t x) noexcept {
        return x <= 0 ? 0 : 31 - std::countl_zero(static_cast<uint32_t>(x));
    }
};

}  // namespace Core::Utils
