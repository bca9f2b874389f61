/*
 * Runs the two spirit forms' states. The spirit's outer state passes targets on to its inner
 * strike state and to the unit's default attack, so all three aim at the same unit. The active
 * flag, switched by CallActivation and CallDeactivation, decides whose attack range is reported.
 * The druid's state is simpler: a flag and a timer, both cleared together on a reset.
 */
#include "battle/combat/SpiritMachineStates.h"

#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;

SpiritAttackMachineState::SpiritAttackMachineState(Unit& unit, const ::Model::Configs::AbilitySpiritConfig& config,
                                                   IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.AspdF64(), config.AttackRangeF64(),
                         config.MinAttackDistanceF64(), true),
      config_(&config) {
    SetCooldownDuration(config.AttackCooldownF64());
}

SpiritMachineState::SpiritMachineState(Unit& unit, const ::Model::Configs::AbilitySpiritConfig& config,
                                       IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.OwnerAspdF64(), F64::MaxValue, F64::Zero, true),
      config_(&config),
      inner_(std::make_unique<SpiritAttackMachineState>(unit, config, locator)) {
    // Read once at construction; without a swing share for this animation it is zero, which puts
    // the hit at the very start of the strike.
    inner_->SwingProportion = locator.GetInstance<IAnimationService>()
                                  ->GetSwingProportion(std::string(SpiritAnimationKey), CharacterAnimationType::Attack)
                                  .value_or(F64::Zero);
}

void SpiritMachineState::Reset() { inner_->Reset(); }

F64 SpiritMachineState::AttackRange() const {
    return isSpiritActive_ ? inner_->AttackRange() : AttackMachineState::AttackRange();
}

void SpiritMachineState::SetAttackRange(F64 value) {
    // Until the state is initialized a new range belongs to the activation. Afterwards it goes to
    // the strikes, even while the spirit is not out, so the activation's range stays as it was.
    if (IsInitialized) {
        inner_->SetAttackRange(value);
    } else {
        AttackMachineState::SetAttackRange(value);
    }
}

void SpiritMachineState::SetTarget(Unit* value) {
    AttackMachineState::SetTarget(value);
    inner_->SetTarget(value);
    // The unit may not have a default attack yet, so it is checked before the target is passed on.
    if (Owner().DefaultAttackState) {
        Owner().DefaultAttackState->SetTarget(value);
    }
}

void SpiritMachineState::SetNextTarget(Unit* target) {
    AttackMachineState::SetNextTarget(target);
    inner_->SetNextTarget(target);
    if (Owner().DefaultAttackState) {
        Owner().DefaultAttackState->SetNextTarget(target);
    }
}

void SpiritMachineState::OnEnableAttack() {
    // Enabling matters only while the spirit is out; it also puts the strikes' range back to the
    // row's value.
    if (isSpiritActive_) {
        ShouldAttack = true;
        SetAttackRange(config_->AttackRangeF64());
    }
}

const ::Model::Configs::EffectConfig* SpiritMachineState::SourceEffectConfig() const {
    const auto* info = config_->AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

void SpiritMachineState::CallActivation() {
    // Set before the event, so handlers that ask for AttackRange already get the strikes' range.
    isSpiritActive_ = true;
    SpiritActivation.Invoke();
}

void SpiritMachineState::CallDeactivation() {
    // Cleared before the event, so handlers already see the activation's range again.
    isSpiritActive_ = false;
    SpiritDeactivation.Invoke();
}

std::string SpiritMachineState::ToString() const {
    return Ember::Format("{0}, <title>Spirit is active, {1}, {2}: {3}", AttackMachineState::ToString(),
                         inner_->ToString(), std::string("IsSpiritActive"),
                         std::string(isSpiritActive_ ? "True" : "False"));
}

SpiritDruidMachineState::SpiritDruidMachineState(Unit& unit, const ::Model::Configs::AbilitySpiritDruidConfig& config,
                                                 IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.AspdF64(), F64(999), F64::Zero, true), config_(&config) {}

void SpiritDruidMachineState::Reset() {
    // Both conditions are needed to keep the form: a unit that is no longer active is reset even
    // in the middle of the war.
    if (Owner().IsActive() && Locator().GetInstance<IBattleService>()->IsWarRunning()) {
        return;
    }
    AttackMachineState::Reset();
    if (FormTimerId) {
        TimerService->Kill(*FormTimerId, false);
    }
    // Forgotten along with the kill, so a later reset does not kill the same id again.
    FormTimerId.reset();
    IsInForm = false;
}

}  // namespace Battle
