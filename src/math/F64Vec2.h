/*
 * Packs two Q32.32 numbers into a value type and builds its arithmetic and length functions on
 * F64. The accessors wrap each raw integer as an F64 and the constructors unwrap it again, so
 * rounding and wrapping are those of F64. Lengths, normalising and the cosine go through
 * LengthSqr, which therefore sets their usable range. Apart from the two setters, the functions
 * return new values and leave their operands alone.
 */
#pragma once
// Two-component fixed-point vector: positions and directions in the ground plane (world X-Z).

#include <concepts>
#include <cstdint>
#include <string_view>

#include "base/TypeName.h"
#include "math/F64.h"

namespace FixMath {

struct F64Vec2 {
    int64_t RawX = 0;
    int64_t RawY = 0;

    constexpr F64Vec2() noexcept = default;
    constexpr F64Vec2(F64 x, F64 y) noexcept : RawX(x.Raw), RawY(y.Raw) {}
    // Raw components; only int64_t selects it, so F64Vec2(1, 2) means the values 1 and 2.
    template <std::same_as<int64_t> T>
    constexpr F64Vec2(T rawX, T rawY) noexcept : RawX(rawX), RawY(rawY) {}

    // Takes raw units even for plain int arguments, which convert to int64_t here: FromRaw(1, 2)
    // holds 2^-32 and 2^-31, not 1 and 2.
    static constexpr F64Vec2 FromRaw(int64_t rawX, int64_t rawY) noexcept { return {rawX, rawY}; }
    static F64Vec2 FromFloat(float x, float y) noexcept { return {F64::FromFloat(x), F64::FromFloat(y)}; }

    constexpr F64 X() const noexcept { return F64::FromRaw(RawX); }
    constexpr F64 Y() const noexcept { return F64::FromRaw(RawY); }
    constexpr void SetX(F64 v) noexcept { RawX = v.Raw; }
    constexpr void SetY(F64 v) noexcept { RawY = v.Raw; }

    static constexpr F64Vec2 Zero() noexcept { return {F64::Zero, F64::Zero}; }
    static constexpr F64Vec2 One() noexcept { return {F64::One, F64::One}; }
    static constexpr F64Vec2 Up() noexcept { return {F64::Zero, F64::One}; }
    static constexpr F64Vec2 Down() noexcept { return {F64::Zero, F64::Neg1}; }
    static constexpr F64Vec2 Left() noexcept { return {F64::Neg1, F64::Zero}; }
    static constexpr F64Vec2 Right() noexcept { return {F64::One, F64::Zero}; }
    static constexpr F64Vec2 AxisX() noexcept { return {F64::One, F64::Zero}; }
    static constexpr F64Vec2 AxisY() noexcept { return {F64::Zero, F64::One}; }

    friend constexpr F64Vec2 operator-(F64Vec2 a) noexcept { return {-a.X(), -a.Y()}; }
    friend constexpr F64Vec2 operator+(F64Vec2 a, F64Vec2 b) noexcept { return {a.X() + b.X(), a.Y() + b.Y()}; }
    friend constexpr F64Vec2 operator-(F64Vec2 a, F64Vec2 b) noexcept { return {a.X() - b.X(), a.Y() - b.Y()}; }
    friend constexpr F64Vec2 operator+(F64Vec2 v, F64 s) noexcept { return {v.X() + s, v.Y() + s}; }
    friend constexpr F64Vec2 operator-(F64Vec2 v, F64 s) noexcept { return {v.X() - s, v.Y() - s}; }
    // The dot product (unlike F64Vec3, whose a * b is component-wise).
    friend constexpr F64 operator*(F64Vec2 a, F64Vec2 b) noexcept { return a.X() * b.X() + a.Y() * b.Y(); }
    friend constexpr F64Vec2 operator*(F64Vec2 v, F64 s) noexcept { return {v.X() * s, v.Y() * s}; }
    friend constexpr F64Vec2 operator*(F64 s, F64Vec2 v) noexcept { return {v.X() * s, v.Y() * s}; }
    friend constexpr F64Vec2 operator/(F64Vec2 v, F64 s) noexcept { return {v.X() / s, v.Y() / s}; }
    friend constexpr bool operator==(F64Vec2 a, F64Vec2 b) noexcept = default;

    constexpr bool Equals(F64Vec2 other) const noexcept { return *this == other; }

    // The sum has to stay below 2^31, so lengths up to about 46340 fit. A component smaller than
    // 2^-16 adds nothing, because its square floors to 0.
    static constexpr F64 LengthSqr(F64Vec2 v) noexcept { return v.X() * v.X() + v.Y() * v.Y(); }
    static constexpr F64 Length(F64Vec2 v) noexcept { return F64::Sqrt(LengthSqr(v)); }
    static constexpr F64 LengthFastest(F64Vec2 v) noexcept { return F64::SqrtFastest(LengthSqr(v)); }
    // Multiplies by one reciprocal root instead of dividing twice. The root of 0 is reported as an
    // invalid argument and comes back as 0, so a zero vector stays zero.
    static constexpr F64Vec2 Normalize(F64Vec2 v) noexcept { return v * F64::RSqrt(LengthSqr(v)); }
    static constexpr F64Vec2 NormalizeFastest(F64Vec2 v) noexcept { return v * F64::RSqrtFastest(LengthSqr(v)); }
    // A zero-length argument gives MaxValue (the exact division by zero).
    static constexpr F64 CosBetween(F64Vec2 a, F64Vec2 b) noexcept {
        // Not clamped, so rounding can leave it slightly outside -1 to 1. For (1, 0) and (1, 1) it
        // is 1 / (1 * 1.4142), about 0.7071.
        return (a * b) / (LengthFastest(a) * LengthFastest(b));
    }

    // A quarter turn clockwise with X to the right and Y up: (0, 1) becomes (1, 0). Nothing is
    // multiplied, so nothing is rounded and Rotate270 undoes it exactly.
    constexpr F64Vec2 Rotate90() const noexcept { return {Y(), -X()}; }
    constexpr F64Vec2 Rotate180() const noexcept { return {-X(), -Y()}; }
    constexpr F64Vec2 Rotate270() const noexcept { return {-Y(), X()}; }
    constexpr F64 sqrMagnitude() const noexcept { return LengthSqr(*this); }
    constexpr F64Vec2 Normalized() const noexcept { return Normalize(*this); }
};

}  // namespace FixMath

EMBER_TYPE_NAME(FixMath::F64Vec2, "FixMath.F64Vec2")
