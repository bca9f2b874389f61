/*
 * Keeps a unit's metamorph as two linked attack states, an outer one for the cast and an inner one
 * for the shots. The setters for range, minimum distance and targets write to both, so the inner
 * state is up to date when the phase turns to Attack and the target getter switches over to it.
 * Reset drops the timers and puts the phase back to None, which also turns the getter back to the
 * outer target.
 */
#include "battle/combat/MetamorphMachineState.h"

#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

namespace {

// Read while the state is being built, so the default attack must be set before that; without one
// the result is zero.
F64 DefaultDuration(const Unit& unit) {
    return unit.DefaultAttackState ? unit.DefaultAttackState->AttackDuration() : F64::Zero;
}

F64 DefaultRange(const Unit& unit) {
    return unit.DefaultAttackState ? unit.DefaultAttackState->AttackRange() : F64::Zero;
}

}  // namespace

MetamorphAttackMachineState::MetamorphAttackMachineState(Unit& unit,
                                                         const ::Model::Configs::AbilityMetamorphConfig& config,
                                                         IServiceLocator& locator)
    // The default range serves as the minimum distance too: the form shoots from where it stands.
    : AttackMachineState(locator, unit, config, DefaultDuration(unit), DefaultRange(unit), DefaultRange(unit), true),
      config_(&config) {
    SetCooldownDuration(F64::Zero);
}

MetamorphMachineState::MetamorphMachineState(Unit& unit, const ::Model::Configs::AbilityMetamorphConfig& config,
                                             IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, F64::Zero, F64::MaxValue, F64::Zero, true),
      config_(&config),
      inner_(std::make_unique<MetamorphAttackMachineState>(unit, config, locator)) {}

void MetamorphMachineState::Reset() {
    AttackMachineState::Reset();
    // Kill needs the ids, so they are cleared only after both calls.
    if (MetamorphTimer) {
        TimerService->Kill(*MetamorphTimer, false);
    }
    if (CastTimer) {
        TimerService->Kill(*CastTimer, false);
    }
    MetamorphTimer.reset();
    CastTimer.reset();
    Phase = MetamorphPhase::None;
}

// After this call both states share one range, though they start apart: the largest F64 value
// outside, the default attack's range inside.
void MetamorphMachineState::SetAttackRange(F64 value) {
    AttackMachineState::SetAttackRange(value);
    inner_->SetAttackRange(value);
}

void MetamorphMachineState::SetMinAttackDistance(F64 value) {
    AttackMachineState::SetMinAttackDistance(value);
    inner_->SetMinAttackDistance(value);
}

Unit* MetamorphMachineState::Target() const {
    return Phase == MetamorphPhase::Attack ? inner_->Target() : AttackMachineState::Target();
}

void MetamorphMachineState::SetTarget(Unit* value) {
    AttackMachineState::SetTarget(value);
    inner_->SetTarget(value);
}

void MetamorphMachineState::SetNextTarget(Unit* target) {
    AttackMachineState::SetNextTarget(target);
    inner_->SetNextTarget(target);
}

std::string MetamorphMachineState::ToString() const {
    return Ember::Format("{0}, <title>Attack state, {1}", AttackMachineState::ToString(), inner_->ToString());
}

}  // namespace Battle
