#pragma once

#include "math/F64Vec2.h"

namespace Battle {

// A half-plane of permitted velocities: v satisfies the line when
// det(direction, point - v) <= 0, that is when v lies on its left.
struct Line {
    FixMath::F64Vec2 direction;
    FixMath::F64Vec2 point;

    friend constexpr bool operator==(const Line&, const Line&) noexcept = default;
};

}  // namespace Battle
