#pragma once

#include <cstdint>

#include "math/F64Vec2.h"

namespace Battle {

// One directed edge of an obstacle ring: from point_ to next_->point_. The navigation
// system owns every edge; the links and the trees only point at them.
class Obstacle {
public:
    Obstacle* next_ = nullptr;
    Obstacle* previous_ = nullptr;
    FixMath::F64Vec2 direction_;  // unit direction towards next_
    FixMath::F64Vec2 point_;
    int32_t id_ = 0;  // index in the system's obstacle list
    bool convex_ = false;
};

}  // namespace Battle
