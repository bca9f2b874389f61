#pragma once
// Anything with a position in the battle, a projectile for example.

#include "math/F64Vec3.h"

namespace Battle {

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual FixMath::F64Vec3 Position() const = 0;
};

}  // namespace Battle
