/*
 * Carries out a charge: the ApproachService base supplies the rush, and a single-hit machine
 * delivers the strike through the general attack service. Attack and Stop both restore the unit's
 * speed before they update that machine. IsApproaching and IsFinalAttacking on the state record
 * how far the charge has come.
 */
#include "battle/combat/ChargeAttackService.h"

#include "battle/combat/DefaultAttackParameters.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

void ChargeAttackStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitAttackStateMachine<ChargeAttackMachineState>::Initialize(locator);
    attackService_ = locator.GetInstance<AttackService>().get();
}

void ChargeAttackStateMachine::PerformAttack(ChargeAttackMachineState& state) {
    Unit& unit = state.Owner();
    // The default attack state gets the charge's target before the hit goes out, so both aim at
    // the same unit.
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->SetTarget(state.Target());
    }
    DefaultAttackParameters parameters(&unit, state.Target(), F64(state.Config->Attack()), state.Config->AttackType(),
                                       false);
    attackService_->PerformAttack(parameters);
    // Ends the rush once the hit is delivered, so a later Perform checks the speed again.
    state.IsApproaching = false;
}

void ChargeAttackService::Initialize(IServiceLocator& locator) {
    ApproachService<ChargeAttackMachineState>::Initialize(locator);
    stateMachine_ = locator.GetInstance<ChargeAttackStateMachine>().get();
}

UnitActionResult ChargeAttackService::Perform(Unit& unit, AttackMachineState& state) {
    auto* charge = dynamic_cast<ChargeAttackMachineState*>(&state);
    // No speed would hold the unit charging in place for ever: the default attack acts instead.
    if (charge != nullptr && !charge->IsApproaching && charge->ApproachSpeed() <= F64::Zero) {
        return UnitActionResult::Skipped;
    }
    return ApproachService<ChargeAttackMachineState>::Perform(unit, state);
}

void ChargeAttackService::Setup(ChargeAttackMachineState& state) {
    ApproachService<ChargeAttackMachineState>::Setup(state);
    state.IsFinalAttacking = false;
}

UnitActionResult ChargeAttackService::Attack(ChargeAttackMachineState& state) {
    RestoreSpeed(state);
    stateMachine_->Update(state);
    // Set after the machine's update, so during the first update the flag is still false.
    state.IsFinalAttacking = true;
    return state.IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

UnitActionResult ChargeAttackService::Stop(ChargeAttackMachineState& state) {
    RestoreSpeed(state);
    stateMachine_->Update(state);
    state.IsApproaching = false;
    // Resets the same animation that ApproachAnimation names for the rush.
    animationService_->ResetAnimation(state.Owner(), CharacterAnimationType::Ulta, true);
    return UnitActionResult::Skipped;
}

}  // namespace Battle
