#pragma once
// The fixed-point views through which the battle reads number members of config rows
// (AspdF64, CooldownF64, ...; each row generates one per number member). A float is scaled
// by 2^32 in float arithmetic and truncated toward zero, so every machine gets the same raw;
// an int converts exactly.

#include <cstdint>
#include <limits>

#include "math/F64.h"

namespace Model::Configs::ConfigExtensions {

// The raw of a float member. NaN, the infinities and products outside the 64-bit range
// give the smallest 64-bit value, as the reference conversion does.
constexpr int64_t FloatToRaw(float value) noexcept {
    const float scaled = value * 4294967296.0f;
    // 2^63 is exact in float; every float below it in magnitude converts without overflow.
    if (!(scaled > -9223372036854775808.0f && scaled < 9223372036854775808.0f)) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(scaled);
}

inline FixMath::F64 ToF64(float value) noexcept { return FixMath::F64::FromRaw(FloatToRaw(value)); }
inline FixMath::F64 ToF64(int32_t value) noexcept { return FixMath::F64::FromInt(value); }

}  // namespace Model::Configs::ConfigExtensions
