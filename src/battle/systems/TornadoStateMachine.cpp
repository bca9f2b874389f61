/*
 * Shoots the tornado at the spot where its target stood when the attack acquired it. The handler
 * added in the constructor records that position on the change from None to HasTarget, and
 * PerformAttack later reads it back for the projectile.
 */
#include "battle/systems/TornadoStateMachine.h"

#include <optional>

#include "battle/combat/RangeAttackService.h"
#include "config/battle/AbilityTornadoConfig.h"

namespace Battle {

using FixMath::F64;

TornadoStateMachine::TornadoStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](TornadoMachineState& state, AttackState, AttackState) {
                              // Without a target the state keeps the position it had.
                              if (Unit* target = state.Target(); target != nullptr) {
                                  state.SetTargetPosition(target->Position);
                              }
                          });
}

void TornadoStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    rangeAttackService_ = locator.GetInstance<RangeAttackService>();
}

void TornadoStateMachine::PerformAttack(TornadoMachineState& state) {
    const auto& config = state.Config();
    const F64 attack(config.Attack());
    // Target and recorded position are both passed; the position isn't refreshed here, so a target
    // that has moved since doesn't change it.
    rangeAttackService_->ShootProjectile(RangePivot, state.Owner(), state.Target(), attack, config.AbsorbRadiusF64(),
                                         360, F64::Zero, config.AttackType(), nullptr, nullptr, false, &state, attack,
                                         state.TargetPosition(), std::nullopt, false, std::nullopt);
}

}  // namespace Battle
