/*
 * Drives a unit's change into its fire golem form and the burst at its death. Perform, run as the
 * unit's ability action, registers the unit for damage notifications and lets the normal attack go
 * on; from then on OnDamaged decides between the burst, the form change and doing nothing. The
 * transformed flag in the ability state stops a living unit from changing twice.
 * ResetFireGolemView undoes the modifiers and effects when the unit is disposed. Initialize has to
 * run first, since it fetches the services and the bus used by the other methods.
 */
#include "battle/systems/FireGolemService.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/HeapEvents.h"
#include "base/TypeName.h"
#include "battle/combat/AbilityManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using ::Model::Configs::AbilityFireGolemConfig;
namespace GolemEvents = ::BusEvents::Gameplay::Battle::Model::Connection::FireGolem;

namespace {

// May return null; the callers below then hand the effect service a null effect.
const ::Model::Configs::AbilityInfoConfig* Info(const FireGolemMachineState& state) {
    return state.Config().AbilityInfoIdRef();
}

}  // namespace

// The bus is shared and may outlive this service, so the handler has to come off here. bus_ is
// still null when Initialize was not run.
FireGolemService::~FireGolemService() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitDisposed>(this, &FireGolemService::ResetFireGolemView);
    }
}

void FireGolemService::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>().get();
    healthService_ = locator.GetInstance<HealthService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    areas_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    battleService_ = locator.GetInstance<IBattleService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitDisposed>(this, &FireGolemService::ResetFireGolemView);
}

UnitActionResult FireGolemService::Perform(Unit& /*unit*/, AttackMachineState& machineState) {
    auto* state = dynamic_cast<FireGolemMachineState*>(&machineState);
    // The pointer form of dynamic_cast yields null instead of throwing, which lets the error name
    // both types.
    if (state == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(machineState.MachineStateTypeName()),
                                                        Ember::TypeName<FireGolemMachineState>()));
    }
    // Perform can run many times for one state; the flag keeps OnDamaged from being registered
    // again on each run. Nothing in this class clears it, not even the Drop calls below.
    if (!state->IsSubscribed) {
        damages_.Subscribe(state->Owner(), [this](Unit& unit) { OnDamaged(unit); });
        state->IsSubscribed = true;
    }
    // The unit goes on with its default attack.
    return UnitActionResult::Skipped;
}

void FireGolemService::OnDamaged(Unit& unit) {
    auto* state = AbilityManager::GetAbilityState<AbilityFireGolemConfig, FireGolemMachineState>(unit);
    if (state == nullptr) {
        return;
    }
    const auto& config = state->Config();
    // Death is tested before the threshold, so one hit from full health to zero bursts without a
    // form change. The burst does not depend on the unit having transformed.
    if (unit.Health <= F64::Zero) {
        // Dropped before the burst, so further damage to the dead unit does not lead to a second
        // one.
        damages_.Drop(unit);
        if (state->IsTransformed()) {
            state->SetIsTransformed(false);
        }
        const F64 attack = F64(config.DeathAoeAttack());
        // The area system ignores it when no war runs.
        areas_->AddAoe(attack, config.DeathAoeRadiusF64(), unit.Position, unit, Invert(unit.Group), F64::Zero,
                       config.DeathAttackType(), false, state, attack, 360, std::nullopt, false, nullptr, nullptr,
                       true, false, false);
        bus_->Publish(GolemEvents::EventFireGolemKilled(&unit));
        return;
    }
    if (state->IsTransformed()) {
        return;
    }
    // The comparison is strict: with a coefficient of 0.5, a unit at exactly 0.5 stays as it is
    // and one at 0.49 changes. Outside a war the flag stays unset, so a later hit during the war
    // can still transform the unit.
    if (healthService_->GetNormalizedHealth(unit) < config.FireGolemHealthThresholdCoefficientF64() &&
        battleService_->IsWarRunning()) {
        ApplyFireGolemEffect(unit, *state);
        state->SetIsTransformed(true);
    }
}

void FireGolemService::ApplyFireGolemEffect(Unit& unit, FireGolemMachineState& state) {
    // Turning into the fire golem rebuilds the unit's modifier tables: counted per event, as
    // any form change.
    const Ember::HeapEventScope formChange;
    const auto* info = Info(state);
    effectService_->ApplyEffect(&unit, &unit, info != nullptr ? info->SourceEffectIdRef() : nullptr);
    effectService_->ApplyEffect(&unit, &unit, info != nullptr ? info->TargetEffectIdRef() : nullptr);
    // Both modifiers go under the same key, each in its own table; ResetFireGolemView removes them
    // by that key, so the two places must agree.
    const std::string key(EffectId);
    unit.AspdModifiers.Add(key, std::make_shared<MultiplyAspdModifier>(true, state.Config().AttackSpeedMultiplierF64()));
    unit.MoveModifiers.Add(key, std::make_shared<MultiplySpeedModifier>(state.Config().MoveSpeedMultiplierF64()));
    bus_->Publish(GolemEvents::EventFireGolemServiceApplyEffect(&unit));
}

// Receives the disposal of any unit; the state lookup filters out those without this ability. A
// unit that has the ability but did not transform passes too, so the removals may find nothing to
// remove.
void FireGolemService::ResetFireGolemView(EventUnitDisposed& e) {
    if (e.Unit == nullptr) {
        return;
    }
    Unit& unit = *e.Unit;
    auto* state = AbilityManager::GetAbilityState<AbilityFireGolemConfig, FireGolemMachineState>(unit);
    if (state == nullptr) {
        return;
    }
    // Needed for units disposed while still alive, whose subscription OnDamaged has not dropped.
    damages_.Drop(unit);
    const std::string key(EffectId);
    unit.AspdModifiers.Remove(key);
    unit.MoveModifiers.Remove(key);
    const auto* info = Info(*state);
    effectService_->RemoveEffect(&unit, &unit, info != nullptr ? info->SourceEffectIdRef() : nullptr);
    effectService_->RemoveEffect(&unit, &unit, info != nullptr ? info->TargetEffectIdRef() : nullptr);
    bus_->Publish(GolemEvents::EventFireGolemServiceReset(&unit));
    ::BusEvents::Abilities::EventUnitViewChanged viewChanged(&unit, std::nullopt);
    // Published last, so its listeners meet a unit whose modifiers and effects have already been
    // taken off.
    bus_->Publish(viewChanged);
}

}  // namespace Battle
