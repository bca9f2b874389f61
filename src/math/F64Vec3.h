/*
 * Holds three raw Q32.32 integers and computes on them through F64; F64Quat takes its axes from
 * this type and rotates it. Lengths, distances, normalising and angles go through LengthSqr and
 * share its range limit. The Fastest variants use a coarser root, so switching variant or
 * regrouping a formula can change the resulting bits. SignedAngle takes its size from Angle and
 * adds only a direction.
 */
#pragma once
// Three-component fixed-point vector of the battle: +Y up, +Z forward, +X right.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "math/F64.h"

namespace FixMath {

struct F64Vec3 {
    int64_t RawX = 0;
    int64_t RawY = 0;
    int64_t RawZ = 0;

    constexpr F64Vec3() noexcept = default;
    constexpr F64Vec3(F64 x, F64 y, F64 z) noexcept : RawX(x.Raw), RawY(y.Raw), RawZ(z.Raw) {}
    // Raw components; only int64_t selects it, so F64Vec3(1, 2, 3) means the values.
    template <std::same_as<int64_t> T>
    constexpr F64Vec3(T rawX, T rawY, T rawZ) noexcept : RawX(rawX), RawY(rawY), RawZ(rawZ) {}

    static constexpr F64Vec3 FromRaw(int64_t rawX, int64_t rawY, int64_t rawZ) noexcept {
        return {rawX, rawY, rawZ};
    }
    static F64Vec3 FromFloat(float x, float y, float z) noexcept {
        return {F64::FromFloat(x), F64::FromFloat(y), F64::FromFloat(z)};
    }

    constexpr F64 X() const noexcept { return F64::FromRaw(RawX); }
    constexpr F64 Y() const noexcept { return F64::FromRaw(RawY); }
    constexpr F64 Z() const noexcept { return F64::FromRaw(RawZ); }
    constexpr void SetX(F64 v) noexcept { RawX = v.Raw; }
    constexpr void SetY(F64 v) noexcept { RawY = v.Raw; }
    constexpr void SetZ(F64 v) noexcept { RawZ = v.Raw; }

    static constexpr F64Vec3 Zero() noexcept { return {F64::Zero, F64::Zero, F64::Zero}; }
    static constexpr F64Vec3 One() noexcept { return {F64::One, F64::One, F64::One}; }
    static constexpr F64Vec3 Up() noexcept { return {F64::Zero, F64::One, F64::Zero}; }
    static constexpr F64Vec3 Down() noexcept { return {F64::Zero, F64::Neg1, F64::Zero}; }
    static constexpr F64Vec3 Left() noexcept { return {F64::Neg1, F64::Zero, F64::Zero}; }
    static constexpr F64Vec3 Right() noexcept { return {F64::One, F64::Zero, F64::Zero}; }
    static constexpr F64Vec3 Forward() noexcept { return {F64::Zero, F64::Zero, F64::One}; }
    static constexpr F64Vec3 Back() noexcept { return {F64::Zero, F64::Zero, F64::Neg1}; }
    static constexpr F64Vec3 AxisX() noexcept { return Right(); }
    static constexpr F64Vec3 AxisY() noexcept { return Up(); }
    static constexpr F64Vec3 AxisZ() noexcept { return Forward(); }

    // The same values as fields, for callers that read them as such.
    static const F64Vec3 zero, forward, back, up, right;

    friend constexpr F64Vec3 operator-(F64Vec3 a) noexcept { return {-a.X(), -a.Y(), -a.Z()}; }
    friend constexpr F64Vec3 operator+(F64Vec3 a, F64Vec3 b) noexcept {
        return {a.X() + b.X(), a.Y() + b.Y(), a.Z() + b.Z()};
    }
    friend constexpr F64Vec3 operator-(F64Vec3 a, F64Vec3 b) noexcept {
        return {a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z()};
    }
    friend constexpr F64Vec3 operator+(F64Vec3 v, F64 s) noexcept { return {v.X() + s, v.Y() + s, v.Z() + s}; }
    friend constexpr F64Vec3 operator-(F64Vec3 v, F64 s) noexcept { return {v.X() - s, v.Y() - s, v.Z() - s}; }
    // Component-wise (unlike F64Vec2, whose a * b is the dot product).
    friend constexpr F64Vec3 operator*(F64Vec3 a, F64Vec3 b) noexcept {
        return {a.X() * b.X(), a.Y() * b.Y(), a.Z() * b.Z()};
    }
    friend constexpr F64Vec3 operator*(F64Vec3 v, F64 s) noexcept { return {v.X() * s, v.Y() * s, v.Z() * s}; }
    friend constexpr F64Vec3 operator*(F64 s, F64Vec3 v) noexcept { return {v.X() * s, v.Y() * s, v.Z() * s}; }
    // Divides each component on its own; a zero s gives MaxValue in all three, whatever their
    // signs.
    friend constexpr F64Vec3 operator/(F64Vec3 v, F64 s) noexcept { return {v.X() / s, v.Y() / s, v.Z() / s}; }
    friend constexpr bool operator==(F64Vec3 a, F64Vec3 b) noexcept = default;

    constexpr bool Equals(F64Vec3 other) const noexcept { return *this == other; }

    // Squares summed X, Y, Z without pre-scaling: wraps once the squared length reaches 2^31.
    static constexpr F64 LengthSqr(F64Vec3 v) noexcept { return v.X() * v.X() + v.Y() * v.Y() + v.Z() * v.Z(); }
    static constexpr F64 Length(F64Vec3 v) noexcept { return F64::Sqrt(LengthSqr(v)); }
    static constexpr F64 LengthFastest(F64Vec3 v) noexcept { return F64::SqrtFastest(LengthSqr(v)); }
    // One reciprocal root scales all three components. For a zero vector that root is reported as
    // invalid and returned as 0, so the result is zero, not a unit vector.
    static constexpr F64Vec3 Normalize(F64Vec3 v) noexcept { return v * F64::RSqrt(LengthSqr(v)); }
    static constexpr F64Vec3 NormalizeFastest(F64Vec3 v) noexcept { return v * F64::RSqrtFastest(LengthSqr(v)); }
    // The squared distance has to stay below 2^31, so points may be about 46340 apart.
    static constexpr F64 Distance(F64Vec3 a, F64Vec3 b) noexcept { return Length(a - b); }
    static constexpr F64 Dot(F64Vec3 a, F64Vec3 b) noexcept { return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z(); }
    // Cross(Forward(), Right()) is Up(). A vector crossed with itself gives exactly zero, because
    // the same floored products cancel.
    static constexpr F64Vec3 Cross(F64Vec3 a, F64Vec3 b) noexcept {
        return {a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(), a.X() * b.Y() - a.Y() * b.X()};
    }
    static constexpr F64Vec3 Lerp(F64Vec3 a, F64Vec3 b, F64 t) noexcept {
        return {F64::Lerp(a.X(), b.X(), t), F64::Lerp(a.Y(), b.Y(), t), F64::Lerp(a.Z(), b.Z(), t)};
    }

    // Steps at most maxDelta toward target; a negative maxDelta moves away.
    static constexpr F64Vec3 MoveTowards(F64Vec3 current, F64Vec3 target, F64 maxDelta) noexcept {
        const F64Vec3 d = target - current;
        const F64 sq = d.X() * d.X() + d.Y() * d.Y() + d.Z() * d.Z();
        // Comparing squares spares the root when target is within reach; the sign of maxDelta is
        // tested first because squaring loses it. sq is also 0 when each axis differs by less than
        // 2^-16, and such gaps snap to target.
        if (sq == F64::Zero || (maxDelta >= F64::Zero && sq <= maxDelta * maxDelta)) return target;
        const F64 dist = F64::Sqrt(sq);
        // Dividing first keeps the direction near unit size before it is scaled. From (0, 0, 0) to
        // (3, 0, 4) with maxDelta 1, sq is 25 and dist 5, giving about (0.6, 0, 0.8); with
        // maxDelta -5, about (-3, 0, -4).
        return {current.X() + (d.X() / dist) * maxDelta, current.Y() + (d.Y() / dist) * maxDelta,
                current.Z() + (d.Z() / dist) * maxDelta};
    }

    // Unsigned angle in degrees, 0 to 180; Zero when either vector is zero.
    static constexpr F64 Angle(F64Vec3 from, F64Vec3 to) noexcept {
        // One root serves both lengths, so the product of the squared lengths has to stay below
        // 2^31.
        const F64 denom = F64::Sqrt(LengthSqr(from) * LengthSqr(to));
        // Also taken by very short vectors: for two of length 0.001 the product of the squares
        // floors to 0, whatever their directions.
        if (denom <= F64::Zero) return F64::Zero;
        // Rounding can push the quotient just past 1 or -1, where Acos reports an invalid argument
        // and returns 0; opposite vectors could then give 0 instead of 180.
        const F64 c = F64::Clamp(Dot(from, to) / denom, F64::Neg1, F64::One);
        return F64::RadToDeg(F64::Acos(c));
    }

    // The angle signed by axis . (from x to); Zero whenever that product is zero.
    static constexpr F64 SignedAngle(F64Vec3 from, F64Vec3 to, F64Vec3 axis) noexcept {
        const F64 a = Angle(from, to);
        const F64Vec3 c = Cross(from, to);
        // From Forward() to Right(), c is Up(), so axis Up() gives +90 and Down() gives -90.
        // Forward() to Back() has a zero c and gives Zero, although Angle gives 180.
        const F64 s = axis.X() * c.X() + axis.Y() * c.Y() + axis.Z() * c.Z();
        return a * F64::Sign(s);
    }

    constexpr F64 sqrMagnitude() const noexcept { return LengthSqr(*this); }
    constexpr F64 magnitude() const noexcept { return Length(*this); }
    constexpr F64Vec3 normalized() const noexcept { return Normalize(*this); }

    // "(x, y, z)", each component as F64::ToString writes it.
    std::string ToString() const;
};

// Defined after the class because F64Vec3 is incomplete inside its own body and cannot be
// constructed there; inline lets every source that includes the header share one definition.
inline constexpr F64Vec3 F64Vec3::zero = F64Vec3::Zero();
inline constexpr F64Vec3 F64Vec3::forward = F64Vec3::Forward();
inline constexpr F64Vec3 F64Vec3::back = F64Vec3::Back();
inline constexpr F64Vec3 F64Vec3::up = F64Vec3::Up();
inline constexpr F64Vec3 F64Vec3::right = F64Vec3::Right();

}  // namespace FixMath

EMBER_TYPE_NAME(FixMath::F64Vec3, "FixMath.F64Vec3")
