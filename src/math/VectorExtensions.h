#pragma once
// Copies of a vector with one component replaced, and the moves between the world and the
// X-Z ground plane.

#include "math/F64.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"

namespace Core::Extensions {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

class VectorExtensions {
public:
    static constexpr F64Vec3 WithX(F64Vec3 v, F64 x) noexcept { return {x, v.Y(), v.Z()}; }
    static constexpr F64Vec3 WithY(F64Vec3 v, F64 y) noexcept { return {v.X(), y, v.Z()}; }
    static constexpr F64Vec3 WithZ(F64Vec3 v, F64 z) noexcept { return {v.X(), v.Y(), z}; }
    static constexpr F64Vec2 WithX(F64Vec2 v, F64 x) noexcept { return {x, v.Y()}; }
    static constexpr F64Vec2 WithY(F64Vec2 v, F64 y) noexcept { return {v.X(), y}; }
    static constexpr F64Vec3 OnlyY(F64Vec3 v) noexcept { return {F64::Zero, v.Y(), F64::Zero}; }
    static constexpr F64Vec2 XZ(F64Vec3 v) noexcept { return {v.X(), v.Z()}; }
    static constexpr F64Vec2 YZ(F64Vec3 v) noexcept { return {v.Y(), v.Z()}; }
    // A ground-plane position lifted to height 0.
    static constexpr F64Vec3 FromXZ(F64Vec2 v) noexcept { return {v.X(), F64::Zero, v.Y()}; }
};

}  // namespace Core::Extensions
