/*
 * Stores the target's position when an attack goes from None to HasTarget, then aims the hex area
 * at that stored point when the hit lands, so a target that moves in between does not shift it.
 * The area goes to UnitHexAreaSystem against the group opposite the caster's.
 */
#include "battle/systems/HexStateMachine.h"

#include "battle/systems/UnitHexAreaSystem.h"
#include "config/battle/AbilityHexConfig.h"

namespace Battle {

HexStateMachine::HexStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](HexMachineState& state, AttackState, AttackState) {
                              if (Unit* target = state.Target()) {
                                  state.SetTargetPosition(target->Position);
                              }
                          });
}

void HexStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    hexSystem_ = locator.GetInstance<UnitHexAreaSystem>().get();
}

void HexStateMachine::PerformAttack(HexMachineState& state) {
    const auto* config = state.Config();
    // Without a config the hit passes and no area is queued.
    if (config == nullptr) {
        return;
    }
    Unit& caster = state.Owner();
    hexSystem_->AddAoe(caster, config->AoeRadiusF64(), state.TargetPosition(), Invert(caster.Group),
                       config->ApplyToHeroes(), 360, config->MaxNumEnemies());
}

}  // namespace Battle
