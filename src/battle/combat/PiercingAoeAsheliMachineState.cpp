/*
 * Makes a unit leap backwards from its target when its attack enters PostAttack. StartBlink works
 * out the end point, shortens it where the navigation raycast reports a hit, and queues a lerp
 * that teleports the unit along the line. Meanwhile the unit's avoidance priority is 0. CoolDown
 * and Hold give the old priority back but let the movement run on; None and disposal also abort
 * it.
 */
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/world/IUnitNavigation.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

const F64 PiercingAoeAsheliMachineState::BlinkSpeed = F64::FromInt(90);

PiercingAoeAsheliMachineState::PiercingAoeAsheliMachineState(
    Unit& unit, const ::Model::Configs::AbilityPiercingAoeConfig& config, IServiceLocator& locator)
    : PiercingAoeMachineState(unit, config, locator),
      sequences_(locator.GetInstance<SimpleSequenceService>().get()),
      moveService_(locator.GetInstance<IMoveService>().get()) {}

void PiercingAoeAsheliMachineState::OnStateChangedInternal(AttackState /*previous*/, AttackState current) {
    switch (current) {
        case AttackState::PostAttack:
            StartBlink();
            break;
        case AttackState::CoolDown:
        case AttackState::Hold:
            RestoreAvoidancePriority();
            break;
        case AttackState::None:
            RestoreAvoidancePriority();
            AbortBlink();
            break;
        default:
            break;
    }
}

void PiercingAoeAsheliMachineState::DisposeInternal() {
    RestoreAvoidancePriority();
    AbortBlink();
}

void PiercingAoeAsheliMachineState::StartBlink() {
    Unit& unit = Owner();
    const auto& agent = unit.NavigationAgent;
    if (agent) {
        // Read before the overwrite. A restore has to come between two blinks, or this would save
        // the 0 set by the previous one.
        savedAvoidancePriority_ = agent->avoidancePriority();
        agent->SetAvoidancePriority(0);
    }
    // Points from the unit towards the target; the minus on the next line makes it a retreat. Unit
    // at the origin, target at (10, 0, 0) and distance 3 give an end of (-3, 0, 0).
    const F64Vec3 away = F64Vec3::Normalize(TargetPosition() - unit.Position);
    F64Vec3 end = unit.Position - away * BlinkDistance();
    F64Vec2 hit;
    if (agent && agent->raycast(VectorExtensions::XZ(end), hit)) {
        end = VectorExtensions::FromXZ(hit);
    }
    FinalPosition = end;
    // Uses the full distance even after the raycast has shortened the path: distance 9 takes about
    // 9 / 90 = 0.1 either way, so a shortened blink moves slower.
    const F64 duration = BlinkDistance() / BlinkSpeed;
    const F64Vec3 start =
        agent ? VectorExtensions::FromXZ(agent->Position()) : VectorExtensions::WithY(unit.Position, F64::Zero);

    // Ends an earlier blink first, so that two lerps never teleport the unit at once.
    AbortBlink();
    blink_ = sequences_->Create();
    // The unit and the move service outlive any blink: the state aborts it when it goes.
    blink_->Append(F64::Zero, std::make_shared<SequenceEntryLerpVector>(
                                  start, end, duration, [unitPtr = &unit, move = moveService_](F64Vec3 at) {
                                      move->Teleport(*unitPtr, at);
                                  }));
}

void PiercingAoeAsheliMachineState::RestoreAvoidancePriority() {
    // Nothing to give back before the first blink.
    if (savedAvoidancePriority_ && Owner().NavigationAgent) {
        Owner().NavigationAgent->SetAvoidancePriority(*savedAvoidancePriority_);
    }
}

void PiercingAoeAsheliMachineState::AbortBlink() {
    sequences_->Abort(blink_.get());
    blink_.reset();
}

}  // namespace Battle
