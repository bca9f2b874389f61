/*
 * Splits the strike in two: a search started when the state goes from None to HasTarget, and a
 * grab at the hit. The machine state links them, since both systems receive it and the grab takes
 * its centre from TargetAoePosition.
 */
#include "battle/combat/TentacleStateMachine.h"

#include "battle/systems/TentacleGrabSystem.h"
#include "battle/systems/TentacleSearchAreaSystem.h"
#include "math/F64.h"

namespace Battle {

using FixMath::F64;

TentacleStateMachine::TentacleStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [this](TentacleMachineState& state, AttackState, AttackState) { SearchTargets(state); });
}

void TentacleStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    // The returned shared pointer is dropped at once, so the locator must keep both systems alive
    // for this machine.
    tentacleSearchAreaSystem_ = locator.GetInstance<TentacleSearchAreaSystem>().get();
    tentacleGrabSystem_ = locator.GetInstance<TentacleGrabSystem>().get();
}

void TentacleStateMachine::SearchTargets(TentacleMachineState& state) {
    const auto& config = *state.Config;
    tentacleSearchAreaSystem_->AddAoe(F64(config.AoeRadius()), Invert(state.Owner().Group), config.MaxEnemies(),
                                      config.TargetAbsorbRestrictionIdRef(), state);
}

void TentacleStateMachine::PerformAttack(TentacleMachineState& state) {
    const auto& config = *state.Config;
    // Reads the strike point only now, so the search has had the swing's time to choose it.
    tentacleGrabSystem_->AddAoe(state.Owner(), F64(config.AoeRadius()), state.TargetAoePosition,
                                Invert(state.Owner().Group), config.MaxEnemies(), state);
}

}  // namespace Battle
