/*
 * Fixes the aim of a jump when the target is set: SetTarget copies the target's position, so a
 * target that walks on is not followed. ApproachPosition turns the copy into the jump's goal, with
 * bosses handled apart, and Reset has Stopper undo a jump in progress.
 */
#include "battle/combat/PowerJumpMachineState.h"

#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
namespace Views = ::Model::Configs::ConfigExtensions;

PowerJumpMachineState::PowerJumpMachineState(Unit& unit, const ::Model::Configs::AbilityPowerJumpConfig& config,
                                             IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, Views::AspdF64(config), F64(JumpAttackRange), F64::Zero, false),
      Config(&config) {}

void PowerJumpMachineState::Reset() {
    AttackMachineState::Reset();
    if (IsApproaching && Stopper != nullptr) {
        Stopper->Stop(*this);
    }
    targetPosition_.reset();
}

void PowerJumpMachineState::SetTarget(Unit* value) {
    AttackMachineState::SetTarget(value);
    if (value != nullptr) {
        targetPosition_ = value->Position;
    } else {
        targetPosition_.reset();
    }
}

F64Vec3 PowerJumpMachineState::ApproachPosition() const {
    const Unit* target = Target();
    if (target != nullptr && target->IsBoss()) {
        return Owner().OverriddenMoveTarget().value_or(Owner().Position);
    }
    // With no recorded point the goal is the unit's own position, so Delta() is zero.
    return targetPosition_.value_or(Owner().Position);
}

// Measured from where the unit stands at the call: goal (5, 0, 1) and unit (2, 0, 1) give (3, 0,
// 0).
F64Vec3 PowerJumpMachineState::Delta() const { return ApproachPosition() - Owner().Position; }

}  // namespace Battle
