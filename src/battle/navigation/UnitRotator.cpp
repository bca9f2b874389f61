/*
 * Turns a unit step by step towards what it is heading for or attacking. Rotate stores the result
 * of GetRotation, which picks a target point and limits the turn by the time manager's deltaTime,
 * so Initialize must run first.
 */
#include "battle/navigation/UnitRotator.h"

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/IUnitNavigation.h"
#include "battle/world/Unit.h"
#include "math/F64Vec2.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

void UnitRotator::Initialize(IServiceLocator& locator) { battleTimeManager_ = locator.GetInstance<BattleTimeManager>(); }

void UnitRotator::Rotate(Unit& unit) { unit.Rotation = GetRotation(unit); }

F64Quat UnitRotator::GetRotation(const Unit& unit) const {
    const auto& agent = unit.NavigationAgent;
    // A unit without an agent, stopped, too slow or unable to rotate keeps its rotation. The speed
    // is compared squared, which saves a square root.
    if (agent && !agent->isStopped() && F64Vec2::LengthSqr(agent->velocity()) > MinRotationSpeedSqr &&
        unit.CanRotate()) {
        return RotateToPosition(unit, GetRotationTarget(unit));
    }
    return unit.Rotation;
}

F64Vec3 UnitRotator::GetRotationTarget(const Unit& unit) {
    // The order is the priority: a unit with an overridden move target faces that spot even while
    // it attacks, and special attacks come before the default one.
    if (const auto& overridden = unit.OverriddenMoveTarget()) {
        return *overridden;
    }
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        const AttackMachineState& state = *entry.second;
        if (state.IsAttacking() && state.Target() != nullptr) {
            return state.TargetPosition();
        }
    }
    if (const auto& state = unit.DefaultAttackState; state && state->IsAttacking() && state->Target() != nullptr) {
        return state->TargetPosition();
    }
    if (const auto movePosition = unit.GetMovePosition()) {
        return *movePosition;
    }
    return unit.Position;
}

F64Quat UnitRotator::RotateToPosition(const Unit& unit, F64Vec3 target) const {
    const F64Vec3 flat(target.X(), F64::Zero, target.Z());
    // A target on the vertical axis through the world origin does not turn the unit; the
    // server keeps this rule, so it stays even though the origin is an ordinary point.
    if (flat == F64Vec3::zero) {
        return unit.Rotation;
    }
    const F64Quat look = F64Quat::LookRotation(flat - unit.Position, F64Vec3::up);
    if (look == unit.Rotation) {
        return unit.Rotation;
    }
    const F64 angle = F64Quat::Angle(look, unit.Rotation);
    // Large angles and small ones turn at different rates. The step is rate times deltaTime: 200
    // degrees per second over 0.05 seconds would allow 10 degrees.
    const F64 rate = angle > SmoothAngleDegrees ? RotationDegreesPerSecond : RotationSmoothDegreesPerSecond;
    return F64Quat::RotateTowards(unit.Rotation, look, rate * battleTimeManager_->deltaTime);
}

}  // namespace Battle
