/*
 * Splits the ultimate into choosing a place and laying the area. The handler registered in the
 * constructor stores the point in the machine state, and PerformAttack reads it back from there,
 * so a target that moves on meanwhile does not drag the area along.
 */
#include "battle/systems/AoeAttackReductionStateMachine.h"

#include "battle/systems/AttackReductionAreaSystem.h"

namespace Battle {

AoeAttackReductionStateMachine::AoeAttackReductionStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](AoeAttackReductionMachineState& state, AttackState from, AttackState to) {
                              SetTargetPosition(state, from, to);
                          });
}

void AoeAttackReductionStateMachine::Initialize(IServiceLocator& locator) {
    attackReductionAreaSystem_ = locator.GetInstance<AttackReductionAreaSystem>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void AoeAttackReductionStateMachine::SetTargetPosition(AoeAttackReductionMachineState& state, AttackState /*from*/,
                                                       AttackState /*to*/) {
    // Without a target the stored position stays as it was.
    if (const Unit* target = state.Target()) {
        state.SetTargetPosition(target->Position);
    }
}

void AoeAttackReductionStateMachine::PerformAttack(AoeAttackReductionMachineState& state) {
    Unit& unit = state.Owner();
    // The side is inverted at the hit, while the place dates from the start of the swing.
    attackReductionAreaSystem_->AddAoe(unit, state.Config(), state.TargetPosition(), Invert(unit.Group), state);
}

}  // namespace Battle
