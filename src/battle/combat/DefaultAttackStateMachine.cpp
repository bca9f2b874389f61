/*
 * Turns one swing of a default attack into a parameters object and hands it to the attack service.
 * Initialize has to run first, since PerformAttack uses the service pointer without a check.
 */
#include "battle/combat/DefaultAttackStateMachine.h"

#include <string>

#include "battle/combat/AttackStateExtensions.h"

namespace Battle {

void DefaultAttackStateMachine::Initialize(IServiceLocator& locator) {
    attackService_ = locator.GetInstance<AttackService>();
    SingleHitAttackStateMachine<DefaultAttackMachineState>::Initialize(locator);
}

void DefaultAttackStateMachine::PerformAttack(DefaultAttackMachineState& state) {
    const auto* ability = &state.Ability();
    // Attack() is virtual and asked at the hit, so a charged darkness state passes its charge
    // attack here.
    DefaultAttackParameters parameters(&state.Owner(), state.Target(), FixMath::F64(state.Attack()),
                                       std::string(AttackMachineState::DefaultPivot),
                                       AttackStateExtensions::GetAttackType(ability),
                                       AttackStateExtensions::GetStunTime(ability), state.IsAoe());
    attackService_->PerformAttack(parameters);
}

}  // namespace Battle
