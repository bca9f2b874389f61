/*
 * Passes the ultimate's hit on to the targeter system, which searches the side opposite the caster
 * for as many targets as the config has puddles.
 */
#include "battle/systems/WaterPuddlesStateMachine.h"

#include "battle/systems/WaterPuddlesTargeterSystem.h"

namespace Battle {

void WaterPuddlesStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    waterPuddlesTargeterSystem_ = locator.GetInstance<WaterPuddlesTargeterSystem>().get();
}

void WaterPuddlesStateMachine::PerformAttack(WaterPuddlesMachineState& state) {
    Unit& unit = state.Owner();
    waterPuddlesTargeterSystem_->AddAoe(unit, state, Invert(unit.Group), state.Config->NumPuddles());
}

}  // namespace Battle
