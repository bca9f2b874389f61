#pragma once
// A closed interval of comparable values, and its 32-bit integer and float forms.

#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "base/Format.h"

namespace Meta::Utils {

namespace Detail {

// Total order with NaN below every number and equal to itself, so NaN is in no numeric range.
inline int CompareValues(float a, float b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    return 1;
}

template <class T>
int CompareValues(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace Detail

template <class T>
class Range {
public:
    Range() = default;
    Range(T start, T end) : Start(start), End(end) {}
    virtual ~Range() = default;

    T Start{};
    T End{};

    // Both bounds included; a range whose Start is above its End contains nothing.
    bool Contains(const T& value) const {
        return Detail::CompareValues(Start, value) <= 0 && Detail::CompareValues(value, End) <= 0;
    }

    // Each bound in its shortest text that reads back.
    virtual std::string ToString() const {
        return Ember::Format("[{0}; {1}]", fmt::format("{}", Start), fmt::format("{}", End));
    }
};

class IntRange : public Range<int32_t> {
public:
    IntRange() = default;
};

class FloatRange : public Range<float> {
public:
    FloatRange() = default;
    FloatRange(float start, float end) : Range(start, end) {}
};

}  // namespace Meta::Utils
