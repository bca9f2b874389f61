#pragma once
// A unit seen as a transform, for what follows one (a moving hit area that rides with the unit).
// It reads and writes the unit itself; the unit must outlive it.

#include "battle/world/ITransform.h"
#include "battle/world/Unit.h"

namespace Battle {

class UnitTransform final : public ITransform {
public:
    explicit UnitTransform(Unit& unit) : unit_(&unit) {}

    FixMath::F64Vec3 Position() const override { return unit_->Position; }
    void SetPosition(FixMath::F64Vec3 value) override { unit_->Position = value; }
    FixMath::F64Quat Rotation() const override { return unit_->Rotation; }
    void SetRotation(FixMath::F64Quat value) override { unit_->Rotation = value; }

private:
    Unit* unit_;
};

}  // namespace Battle
