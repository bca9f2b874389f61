/*
 * Applies passive abilities and keeps their effects in step with the battle. ApplyAbility is the
 * entry point of each service: the damage multiplier and the initial effect are finished there,
 * while the others hook into attack state changes or damage and do their later work in callbacks.
 * Those callbacks hold plain pointers to the machine states, so a state must stay at its address
 * while it is tracked. Services that track states let them go when the war ends. Initialize has to
 * run before ApplyAbility wherever a service overrides it.
 */
#include "battle/combat/PassiveModifierAbilityServices.h"

#include <string>
#include <utility>

#include "base/Format.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitBatcher.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/UnitParameterModifierConfig.h"
#include "config/battle/UnitSetConfig.h"

namespace Battle {

using FixMath::F64;

// ---- AddUnitModifierOnAttackMachineState

void AddUnitModifierOnAttackMachineState::TrackDefaultAttackState(Callback callback) {
    defaultStateChangedCallback_ = std::move(callback);
    // Without a default attack the callback is stored but never called, so the ability stays idle.
    if (Owner().DefaultAttackState) {
        defaultStateSubscription_ = Owner().DefaultAttackState->StateChanged.Subscribe(
            [this](AttackState from, AttackState to) { OnDefaultAttackChangedState(from, to); });
    }
}

// Cuts the link to the default attack, whose subscription captures this object and must not
// outlive it.
void AddUnitModifierOnAttackMachineState::DisposeInternal() {
    defaultStateSubscription_.Reset();
    defaultStateChangedCallback_ = nullptr;
}

// Passes itself along with the new state, so one service callback can serve many units. The state
// being left does not matter.
void AddUnitModifierOnAttackMachineState::OnDefaultAttackChangedState(AttackState /*from*/, AttackState to) {
    if (defaultStateChangedCallback_) {
        defaultStateChangedCallback_(*this, to);
    }
}

// ---- AddUnitModifierOnAttackService

AddUnitModifierOnAttackService::~AddUnitModifierOnAttackService() {
    // The bus is null when Initialize never ran, and then there is no subscription to take back.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &AddUnitModifierOnAttackService::OnWarEnded);
    }
}

void AddUnitModifierOnAttackService::Initialize(IServiceLocator& locator) {
    modifierService_ = locator.GetInstance<ModifierService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &AddUnitModifierOnAttackService::OnWarEnded);
}

void AddUnitModifierOnAttackService::ApplyAbility(AddUnitModifierOnAttackMachineState& state) {
    state.TrackDefaultAttackState(
        [this](AddUnitModifierOnAttackMachineState& s, AttackState to) { OnUnitAttackStateChanged(s, to); });
    // Holds the Disposed subscription next to its state, so the modifier can be taken off whenever
    // the state is disposed.
    auto tracked = std::make_shared<Tracked>();
    tracked->State = &state;
    tracked->Disposed = state.Disposed.Subscribe([this](AttackMachineState& s) { OnMachineStateDisposed(s); });
    modifiedStates_.push_back(std::move(tracked));
}

void AddUnitModifierOnAttackService::OnUnitAttackStateChanged(AddUnitModifierOnAttackMachineState& state,
                                                              AttackState to) {
    const auto* modifier = state.Config().ModifierRef();
    // The removal is asked for even if the draw failed and nothing was added. States other than
    // these two and HasTarget change nothing, so a modifier set at the start lasts through the
    // swing.
    if (to == AttackState::CoolDown || to == AttackState::Hold) {
        if (modifier != nullptr) {
            modifierService_->RemoveModifier(state.Owner(), *modifier);
        }
        return;
    }
    if (to != AttackState::HasTarget) {
        return;
    }
    // Drawn whether or not the row names a modifier: the battle's random sequence must not
    // depend on it.
    const F64 draw = battleRandom_->value();
    // The comparison is strict: with a probability of 0.25 a draw of 0.2 adds the modifier, while
    // 0.25 or 0.3 does not.
    if (draw < state.Config().ApplyOnAttackProbabilityF64() && modifier != nullptr) {
        modifierService_->AddModifier(state.Owner(), *modifier);
    }
}

void AddUnitModifierOnAttackService::OnMachineStateDisposed(AttackMachineState& state) {
    // The Disposed event hands over the base type, so the concrete state has to be recovered to
    // reach its config.
    auto* typed = dynamic_cast<AddUnitModifierOnAttackMachineState*>(&state);
    if (typed == nullptr) {
        return;
    }
    if (const auto* modifier = typed->Config().ModifierRef()) {
        modifierService_->RemoveModifier(typed->Owner(), *modifier);
    }
}

void AddUnitModifierOnAttackService::OnWarEnded(EventWarManagerWarEnded& /*event*/) {
    // The handler goes after the removal it triggers, so every state is let go once.
    const auto states = std::move(modifiedStates_);
    // The member list is empty before the first Dispose, so handlers reached from the loop never
    // meet a half-released list.
    modifiedStates_.clear();
    for (const auto& tracked : states) {
        tracked->State->Dispose();
        tracked->Disposed.Reset();
    }
}

// ---- AddKillerModifierService

AddKillerModifierService::~AddKillerModifierService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &AddKillerModifierService::OnWarEnded);
    }
}

void AddKillerModifierService::Initialize(IServiceLocator& locator) {
    modifierService_ = locator.GetInstance<ModifierService>();
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    unitBatcher_ = locator.GetInstance<UnitBatcher>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &AddKillerModifierService::OnWarEnded);
}

void AddKillerModifierService::ApplyAbility(AddKillerModifierMachineState& state) {
    modifiedUnitStates_.Track(state, [this](Unit& unit, const Damage& damage) { OnDamaged(unit, damage); });
    // Built once per state and kept there, since OnDamaged dereferences it and
    // RemoveKillerModifier later takes the killer out of the same object.
    state.BatchParamsWithUnits.emplace(GetBatchParams(state));
}

UnitBatchParams AddKillerModifierService::GetBatchParams(AddKillerModifierMachineState& state) {
    const auto& config = state.Config();
    // Points into the config's own set and copies nothing; a row without a unit set passes null.
    const UnitKeySet* units = config.UnitsRef() != nullptr ? &config.UnitsRef()->UnitIds() : nullptr;
    // The callback ignores the unit it is given because OnDamaged has already stored it as the
    // state's Killer.
    return UnitBatchParams(state.Owner().Group, UnitsGroupSideExtensions::Parse(config.Group()), units,
                           [this, s = &state](Unit& /*unit*/) { AddKillerModifier(*s); }, false, nullptr);
}

void AddKillerModifierService::OnDamaged(Unit& owner, const Damage& damage) {
    AddKillerModifierMachineState* tracked = modifiedUnitStates_.Find(owner);
    // Every hit on the owner arrives here, but only one that leaves health at zero or below goes
    // on: 30 left returns, 0 continues. There must also be an active source to receive the
    // modifier.
    if (owner.Health > F64::Zero || damage.Source == nullptr || !damage.Source->IsActive() || tracked == nullptr) {
        return;
    }
    AddKillerModifierMachineState& state = *tracked;
    // The first killer stands; further damage to the dead owner changes nothing.
    if (state.Killer != nullptr) {
        return;
    }
    // Stored before the batcher is called, because the callback reads it. It stays set even if the
    // filters turn this unit down, so no later source takes its place.
    state.Killer = damage.Source;
    unitBatcher_->TryApplyToSingleUnit(*damage.Source, *state.BatchParamsWithUnits);
}

void AddKillerModifierService::AddKillerModifier(AddKillerModifierMachineState& state) {
    if (const auto* modifier = state.Config().KilerModifierRef()) {
        // A row without a modifier still gets the timer below, whose callback also takes the
        // killer out of the batch.
        modifierService_->AddModifier(*state.Killer, *modifier);
    }
    // An id text of 7 gives "CancelKillerModifer_7". It is kept on the state so that the end of
    // the war can cancel the timer.
    state.TimerId = Ember::Format(TimerIdFormat, battleTimerService_->NewUniqueIdText());
    battleTimerService_->RegisterDelayed(
        state.Config().ModifierTimeF64(), [this, s = &state] { RemoveKillerModifier(*s); }, state.TimerId);
}

void AddKillerModifierService::RemoveKillerModifier(AddKillerModifierMachineState& state) {
    state.BatchParamsWithUnits->Remove(*state.Killer);
    if (const auto* modifier = state.Config().KilerModifierRef()) {
        modifierService_->RemoveModifier(*state.Killer, *modifier);
    }
}

void AddKillerModifierService::OnWarEnded(EventWarManagerWarEnded& /*event*/) {
    modifiedUnitStates_.ReleaseAll([this](AddKillerModifierMachineState& state) {
        // The id is empty when no killer passed the filters, so there is no timer to kill.
        if (!state.TimerId.empty()) {
            battleTimerService_->Kill(state.TimerId, true);
        }
    });
}

// ---- MultiplyDamageAbilityService

void MultiplyDamageAbilityService::ApplyAbility(MultiplyDamageState& state) {
    const auto& config = state.Config();
    // With a melee factor of 0.5 from one row and 0.8 from a later one, the unit ends at 0.8, not
    // at the product 0.4.
    auto& modifiers = state.Owner().DamageModifiers;
    // Set, not added: a second row on the unit would otherwise fail its first action; the later
    // row's factors win.
    modifiers.SetItem(std::string(MeleeDamageModifier),
                      std::make_shared<MultiplyDamageModifier>("Melee", config.MeleeDamageMultiplierF64()));
    // A separate key keeps the range factor from replacing the melee one.
    modifiers.SetItem(std::string(RangeDamageModifier),
                      std::make_shared<MultiplyDamageModifier>("Range", config.RangeDamageMultiplierF64()));
}

// ---- InitialEffectService

void InitialEffectService::Initialize(IServiceLocator& locator) { effectService_ = locator.GetInstance<EffectService>(); }

void InitialEffectService::ApplyAbility(InitialEffectState& state) {
    Unit& unit = state.Owner();
    // The unit is passed twice, as the giver and as the receiver. No handle is kept, so this
    // service never takes the effect off.
    effectService_->ApplyEffect(&unit, &unit, state.Config().EffectIdRef());
}

// ---- HpAddModifierService

HpAddModifierService::~HpAddModifierService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &HpAddModifierService::OnWarEnded);
    }
}

void HpAddModifierService::Initialize(IServiceLocator& locator) {
    modifierService_ = locator.GetInstance<ModifierService>();
    healthService_ = locator.GetInstance<HealthService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &HpAddModifierService::OnWarEnded);
}

void HpAddModifierService::ApplyAbility(HpAddModifierMachineState& state) {
    // Tracking comes first because UpdateHpModifier looks the state up there; the other way round,
    // the first update would find nothing and return. The direct call then sets the multiplier
    // before any damage arrives.
    modifiedUnitStates_.Track(state, [this](Unit& unit, const Damage& /*damage*/) { UpdateHpModifier(unit); });
    UpdateHpModifier(state.Owner());
}

void HpAddModifierService::UpdateHpModifier(Unit& unit) {
    const HpAddModifierMachineState* tracked = modifiedUnitStates_.Find(unit);
    // A dead or untracked unit keeps whatever modifier it had.
    if (!unit.IsActive() || tracked == nullptr) {
        return;
    }
    const HpAddModifierMachineState& state = *tracked;
    const F64 health = healthService_->GetNormalizedHealth(unit);
    const std::string key(ModifierKey);
    // The old value goes before the new one is added under the same key, so repeated hits do not
    // pile up multipliers.
    modifierService_->RemoveModifier(unit, ModifierType::AttackMultiplier, key);
    // At half health a configured 0.4 gives 1 + 0.5 * 0.4 = 1.2; full health gives 1.4, and near
    // zero it approaches 1. Healing alone does not refresh it: the value waits for the next
    // damage.
    const F64 multiplier = F64::One + health * state.Config().AttackMultiplierF64();
    modifierService_->AddModifier(unit, key, Modifier(ModifierType::AttackMultiplier, multiplier.Float()));
}

void HpAddModifierService::OnWarEnded(EventWarManagerWarEnded& /*event*/) {
    // No per-state step is needed, as this service starts no timers.
    modifiedUnitStates_.ReleaseAll();
}

}  // namespace Battle
