#pragma once
// Anything with a position and a rotation in the battle, a projectile for example.

#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual FixMath::F64Vec3 Position() const = 0;
    virtual void SetPosition(FixMath::F64Vec3 value) = 0;
    virtual FixMath::F64Quat Rotation() const = 0;
    virtual void SetRotation(FixMath::F64Quat value) = 0;
};

}  // namespace Battle
