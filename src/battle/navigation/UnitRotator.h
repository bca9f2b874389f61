#pragma once
// Turns a moving unit a limited angle per step toward what it is busy with: a forced move
// target, the target of an attack in progress, or where it walks. Large turns are fast,
// small corrections slow. The move service asks it for every unit it moves.

#include <memory>

#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleTimeManager;
class Unit;

class UnitRotator : public virtual IServiceLocation {
public:
    using F64 = FixMath::F64;

    // Degrees per second for turns of more than SmoothAngleDegrees, and for the others.
    static constexpr F64 RotationDegreesPerSecond = F64::FromRaw(int64_t{720} << 32);
    static constexpr F64 RotationSmoothDegreesPerSecond = F64::FromRaw(int64_t{90} << 32);
    static constexpr F64 SmoothAngleDegrees = F64::FromRaw(int64_t{90} << 32);
    // Squared speeds up to this (raw 42949672, 1/100 truncated) do not turn the unit.
    static constexpr F64 MinRotationSpeedSqr = F64::FromRaw((int64_t{1} << 32) / 100);

    void Initialize(IServiceLocator& locator) override;

    // Virtual so a test can watch which units the move service turns.
    virtual void Rotate(Unit& unit);
    // The rotation the unit should have after this step.
    FixMath::F64Quat GetRotation(const Unit& unit) const;
    // The point the unit should face.
    static FixMath::F64Vec3 GetRotationTarget(const Unit& unit);
    // One step of turning toward the point.
    FixMath::F64Quat RotateToPosition(const Unit& unit, FixMath::F64Vec3 target) const;

private:
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitRotator, "Battle.UnitRotator")
