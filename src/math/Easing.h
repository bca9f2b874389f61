#pragma once
// Eases scalars and vectors between two values along a named curve.

#include "math/EasingFunction.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"

namespace Utils::Easings {

using FixMath::F64Vec2;
using FixMath::F64Vec3;

class Easing {
public:
    // Throws ArgumentOutOfRangeException for a kind outside the enumeration.
    static F64 Ease(F64 from, F64 to, F64 t, EasingFunction::Ease kind) {
        return EasingFunction::GetEasingFunction(kind)(from, to, t);
    }
    static F64Vec2 Ease(F64Vec2 from, F64Vec2 to, F64 t, EasingFunction::Ease kind) {
        const auto f = EasingFunction::GetEasingFunction(kind);
        const F64 x = f(from.X(), to.X(), t);
        return {x, f(from.Y(), to.Y(), t)};
    }
    static F64Vec3 Ease(F64Vec3 from, F64Vec3 to, F64 t, EasingFunction::Ease kind) {
        const auto f = EasingFunction::GetEasingFunction(kind);
        const F64 x = f(from.X(), to.X(), t);
        const F64 y = f(from.Y(), to.Y(), t);
        return {x, y, f(from.Z(), to.Z(), t)};
    }
};

}  // namespace Utils::Easings
