#pragma once
// A projectile in flight. A shell for now: the position the ballistics move each step.

#include "battle/units/ITransform.h"
#include "math/F64Vec3.h"

namespace Battle {

class Ballistic : public ITransform {
public:
    explicit Ballistic(FixMath::F64Vec3 position = {}) : _position(position) {}

    FixMath::F64Vec3 Position() const override { return _position; }
    virtual void SetPosition(FixMath::F64Vec3 value) { _position = value; }

private:
    FixMath::F64Vec3 _position;
};

}  // namespace Battle
