/*
 * Fixes the aim of a roots cast when the state gains its target and spends it at the hit: the area
 * goes to the stored point, so a target that walks off in between does not drag it along.
 */
#include "battle/systems/RootsStateMachine.h"

#include "battle/systems/UnitRootsSystem.h"
#include "config/battle/AbilityRootsConfig.h"

namespace Battle {

RootsStateMachine::RootsStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](RootsMachineState& state, AttackState, AttackState) {
                              // Without a target the stored position stays as it was.
                              if (Unit* target = state.Target()) {
                                  state.SetTargetPosition(target->Position);
                              }
                          });
}

void RootsStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    rootsSystem_ = locator.GetInstance<UnitRootsSystem>().get();
}

void RootsStateMachine::PerformAttack(RootsMachineState& state) {
    Unit& caster = state.Owner();
    const auto& config = state.Config();
    rootsSystem_->AddAoe(caster, state.Target(), config.AoeRadiusF64(), state.TargetPosition(), Invert(caster.Group),
                         false, config.MaxNumEnemies());
}

}  // namespace Battle
