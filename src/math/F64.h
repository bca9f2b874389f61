#pragma once
// F64: the signed Q32.32 fixed-point number of the battle simulation. Every operation is
// integer arithmetic with a fixed rounding (see math/Fixed64.h), so the device and the
// server reach the same bits. Nothing here allocates or throws, except the untyped
// CompareTo and ToString.

#include <any>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include "math/Fixed64.h"

namespace FixMath {

struct F64 {
    int64_t Raw = 0;

    constexpr F64() noexcept = default;
    // Implicit from int, exact for every int.
    constexpr F64(int32_t v) noexcept : Raw(Fixed64::FromIntRaw(v)) {}  // NOLINT(google-explicit-constructor)
    // Floating point never converts implicitly: the simulation must not see it by accident.
    template <std::floating_point T>
    F64(T) = delete;

    static const F64 Neg1, Zero, Half, One, Two, Pi, Pi2, PiHalf, E, MinValue, MaxValue, LN2;

    static constexpr F64 FromRaw(int64_t raw) noexcept {
        F64 r;
        r.Raw = raw;
        return r;
    }
    static constexpr F64 FromInt(int32_t v) noexcept { return F64(v); }
    // v * 2^32 in the argument's precision, truncated toward zero. NaN gives Zero; values
    // beyond the raw range give the nearer of MinValue and MaxValue, except that a float
    // product of positive infinity gives MinValue: battle data converted on other machines
    // has always read it so.
    static F64 FromFloat(float v) noexcept {
        const float scaled = v * 4294967296.0f;
        if (scaled == std::numeric_limits<float>::infinity()) return FromRaw(std::numeric_limits<int64_t>::min());
        return FromRaw(Truncate(scaled));
    }
    static F64 FromDouble(double v) noexcept { return FromRaw(Truncate(v * 4294967296.0)); }

    static constexpr F64 Ratio(int32_t a, int32_t b) noexcept {
        return FromRaw(Fixed64::DivInt(Fixed64::FromIntRaw(a), b));
    }
    static constexpr F64 Ratio10(int32_t a) noexcept { return Ratio(a, 10); }
    static constexpr F64 Ratio100(int32_t a) noexcept { return Ratio(a, 100); }
    static constexpr F64 Ratio1000(int32_t a) noexcept { return Ratio(a, 1000); }

    static constexpr int32_t FloorToInt(F64 x) noexcept { return static_cast<int32_t>(x.Raw >> 32); }
    static constexpr int32_t CeilToInt(F64 x) noexcept { return UpperHalf(x.Raw, 0xFFFFFFFF); }
    static constexpr int32_t RoundToInt(F64 x) noexcept { return UpperHalf(x.Raw, 0x80000000); }

    float Float() const noexcept { return static_cast<float>(Raw) * 2.3283064365386963e-10f; }
    double Double() const noexcept { return static_cast<double>(Raw) * 2.3283064365386963e-10; }

    // The Double value with at most 15 significant digits: "0.5", "-1.25", "1E-05".
    std::string ToString() const;

    // Arithmetic; everything wraps modulo 2^64.
    friend constexpr F64 operator+(F64 a, F64 b) noexcept {
        return FromRaw(Fixed64::Wrap(static_cast<uint64_t>(a.Raw) + static_cast<uint64_t>(b.Raw)));
    }
    friend constexpr F64 operator-(F64 a, F64 b) noexcept {
        return FromRaw(Fixed64::Wrap(static_cast<uint64_t>(a.Raw) - static_cast<uint64_t>(b.Raw)));
    }
    friend constexpr F64 operator-(F64 a) noexcept { return FromRaw(Fixed64::Negate(a.Raw)); }
    friend constexpr F64 operator*(F64 a, F64 b) noexcept { return FromRaw(Fixed64::Mul(a.Raw, b.Raw)); }
    friend constexpr F64 operator*(F64 a, int32_t i) noexcept {
        return FromRaw(Fixed64::Wrap(static_cast<uint64_t>(a.Raw) * static_cast<uint64_t>(int64_t{i})));
    }
    friend constexpr F64 operator*(int32_t i, F64 a) noexcept { return a * i; }
    friend constexpr F64 operator/(F64 a, F64 b) noexcept { return FromRaw(Fixed64::DivPrecise(a.Raw, b.Raw)); }
    friend constexpr F64 operator/(F64 a, int32_t i) noexcept { return FromRaw(Fixed64::DivInt(a.Raw, i)); }
    friend constexpr F64 operator/(int32_t i, F64 b) noexcept {
        return FromRaw(Fixed64::DivPrecise(Fixed64::FromIntRaw(i), b.Raw));
    }
    constexpr F64& operator+=(F64 b) noexcept { return *this = *this + b; }
    constexpr F64& operator-=(F64 b) noexcept { return *this = *this - b; }
    constexpr F64& operator*=(F64 b) noexcept { return *this = *this * b; }
    constexpr F64& operator/=(F64 b) noexcept { return *this = *this / b; }

    // Signed order of the raws; an int on either side converts exactly.
    friend constexpr bool operator==(F64 a, F64 b) noexcept = default;
    friend constexpr auto operator<=>(F64 a, F64 b) noexcept = default;

    constexpr bool Equals(F64 other) const noexcept { return Raw == other.Raw; }
    // True only for an F64 held in the object; false for no object or any other type.
    bool Equals(const std::any* obj) const noexcept {
        const F64* other = obj ? std::any_cast<F64>(obj) : nullptr;
        return other && other->Raw == Raw;
    }
    constexpr int32_t CompareTo(F64 other) const noexcept { return Raw < other.Raw ? -1 : (Raw > other.Raw ? 1 : 0); }
    // No object compares greater; any type but F64 throws ArgumentException.
    int32_t CompareTo(const std::any* obj) const;
    constexpr int32_t GetHashCode() const noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(Raw) ^ static_cast<uint32_t>(static_cast<uint64_t>(Raw) >> 32));
    }

    // Helpers.
    static constexpr F64 Abs(F64 x) noexcept { return x.Raw >= 0 ? x : -x; }
    static constexpr int32_t Sign(F64 x) noexcept { return x.Raw < 0 ? -1 : (x.Raw > 0 ? 1 : 0); }
    static constexpr F64 Ceil(F64 x) noexcept {
        return FromRaw(Fixed64::Wrap((static_cast<uint64_t>(x.Raw) + 0xFFFFFFFFu) & ~uint64_t{0xFFFFFFFF}));
    }
    static constexpr F64 Div2(F64 x) noexcept { return FromRaw(x.Raw >> 1); }
    static constexpr F64 Min(F64 a, F64 b) noexcept { return a.Raw <= b.Raw ? a : b; }
    static constexpr F64 Max(F64 a, F64 b) noexcept { return a.Raw >= b.Raw ? a : b; }
    // The upper bound is tested first.
    static constexpr F64 Clamp(F64 v, F64 min, F64 max) noexcept { return v > max ? max : (v < min ? min : v); }
    static constexpr F64 Clamp01(F64 v) noexcept;
    static constexpr F64 Lerp(F64 a, F64 b, F64 t) noexcept;
    static constexpr F64 RadToDeg(F64 x) noexcept { return x * FromRaw(0x394BB834BE); }
    static constexpr F64 DegToRad(F64 x) noexcept { return x * FromRaw(0x477D1A8); }

    // The fixed-point math library; no suffix is the normal class.
    static constexpr F64 Sqrt(F64 x) noexcept { return FromRaw(Fixed64::Sqrt(x.Raw)); }
    static constexpr F64 SqrtFast(F64 x) noexcept { return FromRaw(Fixed64::SqrtFast(x.Raw)); }
    static constexpr F64 SqrtFastest(F64 x) noexcept { return FromRaw(Fixed64::SqrtFastest(x.Raw)); }
    static constexpr F64 Rcp(F64 x) noexcept { return FromRaw(Fixed64::Rcp(x.Raw)); }
    static constexpr F64 RcpFast(F64 x) noexcept { return FromRaw(Fixed64::RcpFast(x.Raw)); }
    static constexpr F64 RcpFastest(F64 x) noexcept { return FromRaw(Fixed64::RcpFastest(x.Raw)); }
    static constexpr F64 RSqrt(F64 x) noexcept { return FromRaw(Fixed64::RSqrt(x.Raw)); }
    static constexpr F64 RSqrtFast(F64 x) noexcept { return FromRaw(Fixed64::RSqrtFast(x.Raw)); }
    static constexpr F64 RSqrtFastest(F64 x) noexcept { return FromRaw(Fixed64::RSqrtFastest(x.Raw)); }
    static constexpr F64 Sin(F64 x) noexcept { return FromRaw(Fixed64::Sin(x.Raw)); }
    static constexpr F64 SinFastest(F64 x) noexcept { return FromRaw(Fixed64::SinFastest(x.Raw)); }
    static constexpr F64 Cos(F64 x) noexcept { return FromRaw(Fixed64::Cos(x.Raw)); }
    static constexpr F64 CosFastest(F64 x) noexcept { return FromRaw(Fixed64::CosFastest(x.Raw)); }
    static constexpr F64 Acos(F64 x) noexcept { return FromRaw(Fixed64::Acos(x.Raw)); }
    static constexpr F64 Atan2(F64 y, F64 x) noexcept { return FromRaw(Fixed64::Atan2(y.Raw, x.Raw)); }
    static constexpr F64 Exp2(F64 x) noexcept { return FromRaw(Fixed64::Exp2(x.Raw)); }
    static constexpr F64 Log2(F64 x) noexcept { return FromRaw(Fixed64::Log2(x.Raw)); }
    static constexpr F64 Pow(F64 b, F64 e) noexcept { return FromRaw(Fixed64::Pow(b.Raw, e.Raw)); }

private:
    static constexpr int32_t UpperHalf(int64_t raw, uint64_t add) noexcept {
        return static_cast<int32_t>(Fixed64::Wrap(static_cast<uint64_t>(raw) + add) >> 32);
    }
    template <typename T>
    static int64_t Truncate(T scaled) noexcept {
        if (scaled != scaled) return 0;
        if (scaled >= T(9223372036854775808.0)) return std::numeric_limits<int64_t>::max();
        if (scaled <= T(-9223372036854775808.0)) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(scaled);
    }
};

inline constexpr F64 F64::Neg1 = F64::FromRaw(Fixed64::Wrap(0xFFFFFFFF00000000u));
inline constexpr F64 F64::Zero = F64::FromRaw(0);
inline constexpr F64 F64::Half = F64::FromRaw(0x80000000);
inline constexpr F64 F64::One = F64::FromRaw(0x100000000);
inline constexpr F64 F64::Two = F64::FromRaw(0x200000000);
inline constexpr F64 F64::Pi = F64::FromRaw(0x3243F6A89);
inline constexpr F64 F64::Pi2 = F64::FromRaw(0x6487ED511);
inline constexpr F64 F64::PiHalf = F64::FromRaw(0x1921FB544);
inline constexpr F64 F64::E = F64::FromRaw(0x2B7E15163);
inline constexpr F64 F64::MinValue = F64::FromRaw(std::numeric_limits<int64_t>::min());
inline constexpr F64 F64::MaxValue = F64::FromRaw(std::numeric_limits<int64_t>::max());
// log2(e), not ln 2: the easing curves depend on this raw.
inline constexpr F64 F64::LN2 = F64::FromRaw(0x171547652);

constexpr F64 F64::Clamp01(F64 v) noexcept { return v.Raw < 0 ? Zero : (v >= One ? One : v); }
constexpr F64 F64::Lerp(F64 a, F64 b, F64 t) noexcept { return a * (One - t) + b * t; }

}  // namespace FixMath
