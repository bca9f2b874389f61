#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

// A half-line: its origin and unit direction.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}
    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }

    friend bool operator==(const Ray&, const Ray&) = default;
};

}  // namespace Platform
