#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "config/battle/DescriptionValueType.h"

namespace Model::Configs {

// One characteristic of one ability row: a caption key and the number the UI prints, or a
// text shown instead of a number.
struct SpellDescriptionValue {
    std::optional<std::string> Name;
    float Value = 0.0f;
    DescriptionValueType ValueType = DescriptionValueType::Unavailable;
    std::optional<std::string> UniqueDescription;

    // The empty value: no name, 0, Unavailable.
    SpellDescriptionValue() = default;
    SpellDescriptionValue(std::optional<std::string> name, float value, DescriptionValueType valueType)
        : Name(std::move(name)), Value(value), ValueType(valueType) {}
    explicit SpellDescriptionValue(std::string uniqueDescription)
        : UniqueDescription(std::move(uniqueDescription)) {}

    bool HasUniqueDescription() const { return UniqueDescription.has_value() && !UniqueDescription->empty(); }

    friend bool operator==(const SpellDescriptionValue&, const SpellDescriptionValue&) = default;

    // The number shown for a stored value under a modifier row's format name. Names compare
    // exactly; an unknown name or none shows the value itself. All in float.
    static float ValueFormat(const std::optional<std::string>& format, float value) {
        if (!format) return value;
        if (*format == "percent") return value * 100.0f;
        if (*format == "oneMinusPercent") return (1.0f - value) * 100.0f;
        if (*format == "minusOnePercent") return (value - 1.0f) * 100.0f;
        if (*format == "inverse") return 1.0f / value;
        return value;  // "plain" and anything else
    }

    // To the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4),
    // computed in double on the float value. Relies on the default rounding mode, which
    // nothing in the program changes.
    static float RoundHalfToEven(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value))); }

    // A float truncated toward zero; NaN, the infinities and values outside the int range
    // give the smallest int, as the reference conversion does.
    static int32_t TruncateToInt(float value) {
        if (!(value > -2147483904.0f && value < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    // A value shown truncated: toward zero to an int (as TruncateToInt), back to float.
    static float Truncated(float value) { return static_cast<float>(TruncateToInt(value)); }

    // A value shown rounded: halves to even, to an int (as TruncateToInt), back to float.
    static float RoundedToInt(float value) { return Truncated(RoundHalfToEven(value)); }
};

}  // namespace Model::Configs
