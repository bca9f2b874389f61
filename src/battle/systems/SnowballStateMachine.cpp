/*
 * Stores the target's place in the state when a target is taken, and later, at the hit, shoots one
 * projectile at that stored point. The state is the only link between the two steps, so a target
 * that walks on after being taken does not move the point handed to the shot.
 */
#include "battle/systems/SnowballStateMachine.h"

#include <optional>

#include "battle/combat/RangeAttackService.h"
#include "config/battle/AbilitySnowballConfig.h"

namespace Battle {

using FixMath::F64;

SnowballStateMachine::SnowballStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](SnowballMachineState& state, AttackState, AttackState) {
                              if (Unit* target = state.Target(); target != nullptr) {
                                  state.SetTargetPosition(target->Position);
                              }
                          });
}

void SnowballStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    rangeAttackService_ = locator.GetInstance<RangeAttackService>();
}

// The ball always rolls its full distance, so the time per metre is the speed's inverse.
void SnowballStateMachine::PerformAttack(SnowballMachineState& state) {
    const auto& config = state.Config();
    const F64 attack(config.Attack());
    // A speed of 4 is passed on as 0.25, so the configured speed must not be zero.
    rangeAttackService_->ShootProjectile(RangePivot, state.Owner(), state.Target(), attack, config.RadiusStartF64(),
                                         360, F64::Zero, config.AttackType(), nullptr, nullptr, false, &state, attack,
                                         state.TargetPosition(), F64::One / config.SpeedF64(), false, std::nullopt);
}

}  // namespace Battle
