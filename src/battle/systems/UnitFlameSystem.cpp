/*
 * Keeps a flame burning around its caster by dealing area damage in timed ticks. AddAoe registers
 * the state and runs the first MakeDamage, which then schedules itself until the flame's duration
 * is over. The area hits come back over the bus to OnHitByFlame, which puts the burning effect on
 * the targets and lists them under the state in unitStates_. ClearAllEffects uses that list to
 * take the effects off again when the flame ends, is restarted or a new battle is set up.
 */
#include "battle/systems/UnitFlameSystem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/combat/SunriseMachineState.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySunriseConfig.h"
#include "config/battle/IUnitStats.h"
#include "math/MathHelper.h"

namespace Battle {

using Core::Utils::MathHelper;
using FixMath::F64;
using ::Model::Configs::AbilitySunriseConfig;

namespace {

// Null when the config has no ability info. Applying and removing the caster's effect both go
// through here, so they name the same effect.
const ::Model::Configs::EffectConfig* SourceEffect(const AbilitySunriseConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

// The first match in the order of the unit's abilities wins; null if the unit has no stats or no
// such ability.
const AbilitySunriseConfig* FirstSunrise(const Unit& unit) {
    if (!unit.Stats) {
        return nullptr;
    }
    for (const auto* ability : unit.Stats->Abilities()) {
        if (const auto* config = dynamic_cast<const AbilitySunriseConfig*>(ability)) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace

void UnitFlameSystem::Initialize(IServiceLocator& locator) {
    BaseSystem::Initialize(locator);
    battleService_ = locator.GetInstance<IBattleService>();
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>();
    effectService_ = locator.GetInstance<EffectService>();
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    // Subscribed after the services are fetched, because the handlers use them.
    bus_->Subscribe<EventAoeHitTargets>(this, &UnitFlameSystem::OnHitByFlame);
    bus_->Subscribe<EventBattleSetup>(this, &UnitFlameSystem::OnBattleSetup);
}

void UnitFlameSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventAoeHitTargets>(this, &UnitFlameSystem::OnHitByFlame);
        bus_->Unsubscribe<EventBattleSetup>(this, &UnitFlameSystem::OnBattleSetup);
    }
    BaseSystem::Dispose();
}

void UnitFlameSystem::AddAoe(SunriseMachineState& state) {
    // A reset cancelled the earlier flame's ticks but left it registered: end it first.
    if (unitStates_.ContainsKey(&state)) {
        // Must come before the Remove, since the list of burning units is in the entry.
        ClearAllEffects(state);
        unitStates_.Remove(&state);
    }
    // Registered before the first tick, because OnHitByFlame ignores hits whose source has no
    // entry here.
    unitStates_.GetOrAddEmpty(&state);
    Unit& caster = state.Owner();
    effectService_->ApplyEffectIfNotApplied(&caster, &caster, SourceEffect(state.Config()));
    // MakeDamage measures the flame's age from this, so it must be set before the call.
    state.DamageStartTime = battleTimeManager_->time;
    MakeDamage(state);
}

void UnitFlameSystem::MakeDamage(SunriseMachineState& state) {
    // Ends the chain of ticks without clearing: the entry and its effects stay until the next
    // AddAoe for this state or the next battle setup.
    if (!battleService_->IsWarRunning()) {
        return;
    }
    const auto& config = state.Config();
    const F64 now = battleTimeManager_->time;
    // The end is exclusive. With a duration of 3, a period of 1 and a start at 10, timers that
    // fire on time give ticks at 10, 11 and 12, and the call at 13 clears the flame.
    if (now < state.DamageStartTime + config.FlameDurationF64()) {
        const F64 p = std::min(now - state.DamageStartTime, F64::One) / SunriseMachineState::DamageRadiusIncreaseTime;
        const F64 radius = MathHelper::OutQuartEase(F64::Zero, F64::FromInt(config.FlameAoeRadius()), p);
        Unit& caster = state.Owner();
        const F64 damage = F64::FromInt(config.FlameDamage());
        // The position is read anew at each tick, so the flame follows its caster, and the
        // inverted group aims it at the other side.
        unitAreaOfEffectSystem_->AddAoe(damage, radius, caster.Position, caster, Invert(caster.Group), F64::Zero,
                                        config.AttackType(), false, &state, damage, 360, std::nullopt, true, nullptr,
                                        nullptr, false, false, false);
        // Each tick gets a new id, and the state holds the one that is still pending.
        state.DamageTickTimerId = battleTimerService_->NewUniqueIdText();
        SunriseMachineState* target = &state;
        // The callback holds bare pointers to this system and to the state, so the timer must not
        // outlive either.
        battleTimerService_->RegisterDelayed(
            config.FlameTickPeriodF64(), [this, target] { MakeDamage(*target); }, state.DamageTickTimerId);
        return;
    }
    ClearAllEffects(state);
    unitStates_.Remove(&state);
}

// Leaves the entry and its list in place, so callers remove the entry themselves. Does nothing for
// a state that is not registered.
void UnitFlameSystem::ClearAllEffects(SunriseMachineState& state) {
    if (!unitStates_.ContainsKey(&state)) {
        return;
    }
    Unit& caster = state.Owner();
    for (Unit* unit : unitStates_.Item(&state)) {
        RemoveEffect(caster, *unit, state.Config());
    }
    // Undoes the effect that AddAoe put on the caster.
    effectService_->RemoveEffect(&caster, &caster, SourceEffect(state.Config()));
}

void UnitFlameSystem::ApplyEffect(Unit& source, Unit& target, const AbilitySunriseConfig& config) {
    // The service takes the affected unit first and the source second, the reverse of this
    // method's order.
    effectService_->ApplyEffectIfNotApplied(&target, &source, config.TargetFlameEffectIdRef());
}

void UnitFlameSystem::RemoveEffect(Unit& source, Unit& target, const AbilitySunriseConfig& config) {
    // Uses the same target, source and effect as ApplyEffect, so that it matches what was applied
    // there.
    effectService_->RemoveEffect(&target, &source, config.TargetFlameEffectIdRef());
}

void UnitFlameSystem::OnHitByFlame(const EventAoeHitTargets& event) {
    if (event.SourceUnit == nullptr) {
        return;
    }
    SunriseMachineState* flame = nullptr;
    // The event names the unit and not the state, so the flame is found through its owner; if a
    // unit owned two, the first one registered would be taken.
    for (SunriseMachineState* state : unitStates_.Keys()) {
        if (&state->Owner() == event.SourceUnit) {
            flame = state;
            break;
        }
    }
    if (flame == nullptr) {
        return;
    }
    const AbilitySunriseConfig* config = FirstSunrise(*event.SourceUnit);
    if (config == nullptr) {
        return;
    }
    std::vector<Unit*>& hit = unitStates_.Item(flame);
    for (Unit* unit : event.Targets) {
        // A unit that already burns is not listed again. If flame A marked it and flame B with the
        // same effect hits it, it stays in A's list and loses the effect when A ends.
        if (unit == nullptr || effectService_->HasEffect(unit, config->TargetFlameEffectIdRef())) {
            continue;
        }
        ApplyEffect(*event.SourceUnit, *unit, *config);
        hit.push_back(unit);
    }
}

void UnitFlameSystem::OnBattleSetup(const EventBattleSetup& event) {
    std::vector<SunriseMachineState*> states;
    // The keys are copied so that the walk does not depend on the map staying unchanged while
    // effects come off.
    for (SunriseMachineState* state : unitStates_.Keys()) {
        states.push_back(state);
    }
    for (SunriseMachineState* state : states) {
        ClearAllEffects(*state);
    }
    // ClearAllEffects leaves the entries behind, so they are dropped here.
    unitStates_.Clear();
    // Every caster's flame burning each unit, taken before the fight: the kept nodes keep
    // their lists' room.
    if (event.Battlefield == nullptr) {
        return;
    }
    const auto& units = event.Battlefield->Units;
    std::vector<SunriseMachineState*> casters;
    ForEachUnitStateOfKind<SunriseMachineState>(units,
                                                [&casters](SunriseMachineState& state) { casters.push_back(&state); });
    if (casters.empty()) {
        return;
    }
    unitStates_.Reserve(static_cast<int32_t>(casters.size()));
    for (SunriseMachineState* state : casters) {
        // Two casters among twelve units get two lists with room for twelve each.
        unitStates_.GetOrAddEmpty(state).reserve(units.size());
    }
    // Only the room is wanted: entries left here would make OnHitByFlame treat each caster as
    // having a flame alight.
    unitStates_.Clear();
}

}  // namespace Battle
