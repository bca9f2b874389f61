/*
 * Runs the animal form as a chain of three steps joined by timers. PerformAttack switches the form
 * on and starts its duration, DeactivateForm takes the modifiers off and holds the unit for the
 * change-back animation, and OnFormDeactivationFinish lets it go. The state's IsInForm stays true
 * from the first step to the last, which keeps a new swing from starting a second form in between.
 * FormTimerId names the timer started last.
 */
#include "battle/systems/SpiritDruidStateMachine.h"

#include "base/Exceptions.h"
#include "base/HeapEvents.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

using FixMath::F64;
using ::BusEvents::Abilities::EventSpiritDruidChanged;

namespace {

F64 StatsMoveSpeed(const Unit& unit) { return unit.Stats ? unit.Stats->MoveSpeedF64() : F64::Zero; }

// Turns the form's absolute speed into a factor on the unit's own: 6 for a unit with 4 gives 1.5.
// A unit without a speed gets 1, which avoids dividing by zero.
F64 SpeedFactor(const Unit& unit, F64 moveSpeed) {
    const F64 own = StatsMoveSpeed(unit);
    return own > F64::Zero ? moveSpeed / own : F64::One;
}

// Applying and removing both look the effect up here, so they name the same one; without ability
// info it is null.
const ::Model::Configs::EffectConfig* SourceEffect(const ::Model::Configs::AbilitySpiritDruidConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

}  // namespace

void SpiritDruidStateMachine::Initialize(IServiceLocator& locator) {
    healthService_ = locator.GetInstance<HealthService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    statService_ = locator.GetInstance<StatService>().get();
    buffAreas_ = locator.GetInstance<UnitSpiritDruidBuffAreaSystem>().get();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
    timers_ = locator.GetInstance<BattleTimerService>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

// The stat is added and later removed under this name, so a missing or empty one throws instead of
// being used as a key.
const std::string& SpiritDruidStateMachine::CanNotMoveStat() const {
    const ::Model::Configs::StatAliasConfig* alias = configManager_->StatAlias();
    if (alias == nullptr || !alias->CanNotMove() || alias->CanNotMove()->empty()) {
        throw Ember::GameDesignException("The stat alias names no CanNotMove stat");
    }
    return *alias->CanNotMove();
}

void SpiritDruidStateMachine::StartFormTimer(SpiritDruidMachineState& state, F64 delay,
                                             void (SpiritDruidStateMachine::*then)(SpiritDruidMachineState&)) {
    // The unique part keeps the timers of several druids apart.
    state.FormTimerId = "FormChanger_" + timers_->NewUniqueIdText();
    // The callback holds a pointer so that it works on the live state and not on a copy; the state
    // must outlive the timer.
    SpiritDruidMachineState* target = &state;
    timers_->RegisterDelayed(delay, [this, target, then] { (this->*then)(*target); }, *state.FormTimerId);
}

void SpiritDruidStateMachine::PerformAttack(SpiritDruidMachineState& state) {
    // Also while changing back: the form's modifiers would be added twice.
    if (state.IsInForm) {
        return;
    }
    // A form change rebuilds the unit's modifier tables: counted per event, not per step.
    const Ember::HeapEventScope formChange;
    ActivateForm(state);
    if (state.FormTimerId) {
        timers_->Kill(*state.FormTimerId, true);
    }
    StartFormTimer(state, state.Config().DurationF64(), &SpiritDruidStateMachine::DeactivateForm);
    Unit& unit = state.Owner();
    buffAreas_->AddAoe(unit, state.Config(), unit.Position, unit.Group, 360);
}

void SpiritDruidStateMachine::ActivateForm(SpiritDruidMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->Reset();
    }
    const std::string key(ModifierId);
    unit.AttackModifiers.Add(key, std::make_shared<AddAttackModifier>(config.AdditionalAttackF64()));
    unit.AspdModifiers.Add(key, std::make_shared<MultiplyAspdModifier>(true, config.AspdMultiplierF64()));
    // Health goes in through the service and not straight into the table, so a key already in use
    // is caught here beforehand.
    if (unit.HealthModifiers.ContainsKey(key)) {
        throw Ember::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    healthService_->AddHealthModifier(unit, key,
                                      std::make_shared<AddHealthModifier>(F64::FromInt(config.AdditionalHealth())));
    unit.MoveModifiers.Add(key, std::make_shared<MultiplySpeedModifier>(SpeedFactor(unit, config.MoveSpeedF64())));
    // The unit's base speed is passed, not the form's, which enters only through the factor just
    // added. The call follows the change to the table here and in DeactivateForm.
    unit.SetSpeed(StatsMoveSpeed(unit));
    effectService_->ApplyEffect(&unit, &unit, SourceEffect(config));
    // Set before the event, so listeners already see the druid in its form.
    state.IsInForm = true;
    EventSpiritDruidChanged changed(&unit, true);
    bus_->Publish(changed);
}

void SpiritDruidStateMachine::DeactivateForm(SpiritDruidMachineState& state) {
    Unit& unit = state.Owner();
    // A dead druid keeps the form's modifiers.
    if (unit.Health <= F64::Zero) {
        // Leaving here also skips the change-back: no second timer starts and IsInForm stays true.
        return;
    }
    const Ember::HeapEventScope formChange;
    const std::string key(ModifierId);
    unit.AttackModifiers.Remove(key);
    unit.AspdModifiers.Remove(key);
    healthService_->RemoveHealthModifier(unit, key);
    unit.MoveModifiers.Remove(key);
    unit.SetSpeed(StatsMoveSpeed(unit));
    if (unit.DefaultAttackState) {
        // Stays off until OnFormDeactivationFinish enables it again.
        unit.DefaultAttackState->DisableAttack();
        unit.DefaultAttackState->Reset();
    }
    // OnFormDeactivationFinish takes off the same stat with the same amount and null source; the
    // two calls must stay matched or the druid would remain rooted.
    statService_->AddStat(unit, nullptr, CanNotMoveStat(), 1);
    StartFormTimer(state, animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta2),
                   &SpiritDruidStateMachine::OnFormDeactivationFinish);
    // Announces the end as the change-back begins, while IsInForm is still true.
    EventSpiritDruidChanged changed(&unit, false);
    bus_->Publish(changed);
}

void SpiritDruidStateMachine::OnFormDeactivationFinish(SpiritDruidMachineState& state) {
    const Ember::HeapEventScope formChange;
    Unit& unit = state.Owner();
    statService_->RemoveStat(unit, nullptr, CanNotMoveStat(), 1);
    state.IsInForm = false;
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->EnableAttack();
    }
    // The source effect outlasts the modifiers: it comes off only now, after the change-back
    // animation's time.
    effectService_->RemoveEffect(&unit, &unit, SourceEffect(state.Config()));
}

}  // namespace Battle
