#pragma once

#include <cstdint>

namespace Meta::Utils {

// A pair of cell coordinates. It has identity only: two points are equal just when they are
// the same object, so there is no value comparison.
class Point {
public:
    Point(int32_t x, int32_t y) : x(x), y(y) {}

    bool Equals(const Point& other) const { return this == &other; }

    int32_t x;
    int32_t y;
};

}  // namespace Meta::Utils
