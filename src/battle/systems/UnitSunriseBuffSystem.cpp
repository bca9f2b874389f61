/*
 * Gives units of the caster's own group a damage and an attack modifier for a set time. AddAoe
 * stores the buff's values by source, and ProcessAreaEffect reads them when a unit is reached,
 * applies the buff through AddEffect and registers a removal timer. Each application to a unit is
 * numbered, and RemoveEffect uses the number to tell whether a later buff has replaced the one it
 * came for. A reset or the war's end drops the values and kills the timers, but leaves the
 * modifiers already on units in place.
 */
#include "battle/systems/UnitSunriseBuffSystem.h"

#include <algorithm>
#include <limits>

#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/combat/SunriseMachineState.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySunriseConfig.h"

namespace Battle {

using FixMath::F64;

void UnitSunriseBuffSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    effectService_ = locator.GetInstance<EffectService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitSunriseBuffSystem::OnWarEnded);
}

void UnitSunriseBuffSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitSunriseBuffSystem::OnWarEnded);
    }
    UnitAreaSystemBase::Dispose();
}

int32_t UnitSunriseBuffSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + effectValues_.Count() +
           static_cast<int32_t>(delayedEffectRemoveTimerKeys_.size());
}

void UnitSunriseBuffSystem::AddAoe(Unit& source, F64 startRadius, F64 endRadius, F64 changeRadiusDuration,
                                   FixMath::F64Vec3 position, F64 buffDamageReduceCoefficient,
                                   int32_t buffAdditionalAttack, F64 duration,
                                   const ::Model::Configs::AbilitySunriseConfig& config) {
    // Set: a second area of the same source takes the newer values.
    effectValues_.SetItem(&source, EffectInfo{buffDamageReduceCoefficient, buffAdditionalAttack, duration, &config});
    UnitAreaSystemBase::AddAoe(source, startRadius, endRadius, changeRadiusDuration, position, source.Group, false, 360,
                               true, std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
}

void UnitSunriseBuffSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    Unit* source = unitSystem_->characters[areaEffect.sourceIndex];
    EffectInfo info;
    // Values are looked up at the hit, not stored in the area; once the source or its values are
    // gone, the area buffs nobody.
    if (source == nullptr || !effectValues_.TryGetValue(source, info) || info.Config == nullptr) {
        return;
    }
    const auto* abilityInfo = info.Config->AbilityInfoIdRef();
    // A unit already under this effect is left alone, and its running timer is not prolonged.
    if (effectService_->HasEffect(&destCharacter, abilityInfo != nullptr ? abilityInfo->TargetEffectIdRef() : nullptr)) {
        return;
    }
    const int32_t application = AddEffect(destCharacter, *source, info);
    // Each application has a timer id of its own, so a unit can have several removals pending; the
    // application number sorts them out.
    std::string id = battleTimerService_->NewUniqueIdText();
    delayedEffectRemoveTimerKeys_.push_back(id);
    Unit* dest = &destCharacter;
    battleTimerService_->RegisterDelayed(
        // Only the row is needed to take the buff off: a capture small enough to stay inline.
        info.Duration,
        [this, dest, source, config = info.Config, application] {
            EffectInfo removed;
            removed.Config = config;
            RemoveEffect(*dest, *source, removed, application);
        },
        id);
}

int32_t UnitSunriseBuffSystem::AddEffect(Unit& unit, Unit& source, const EffectInfo& info) {
    effectService_->ApplyEffectIfNotApplied(&unit, &source, info.Config->TargetSunriseBuffEffectIdRef());
    // Set, not added: the unit may still hold the buff of an earlier area.
    unit.DamageModifiers.SetItem(ModifierId, resists_.Get(info.DamageReduceCoefficient));
    unit.AttackModifiers.SetItem(ModifierId, attacks_.Get(F64::FromInt(info.AdditionalAttack)));
    const Application* last = applications_.Find(unit);
    // A unit's first buff is number 1, the next 2, and so on. The number is worked out before Set,
    // since last points into applications_.
    const int32_t number = last != nullptr ? last->Number + 1 : 1;
    applications_.Set(unit, Application{number, &source});
    return number;
}

void UnitSunriseBuffSystem::RemoveEffect(Unit& unit, Unit& source, const EffectInfo& info, int32_t application) {
    const Application* found = applications_.Find(unit);
    const bool known = found != nullptr;
    const Application latest = known ? *found : Application{};
    // Say source A buffs a unit (1) and then again (2): timer 1 does nothing and timer 2 takes
    // everything off. If the second buff came from B, timer 1 removes only A's effect and the
    // modifiers stay until timer 2. A unit with no record is not superseded, so everything comes
    // off.
    const bool superseded = known && latest.Number != application;
    // A later buff of the same source holds the same effect entry.
    if (!superseded || latest.Source != &source) {
        effectService_->RemoveEffect(&unit, &source, info.Config->TargetSunriseBuffEffectIdRef());
    }
    if (!superseded) {
        unit.DamageModifiers.Remove(ModifierId);
        unit.AttackModifiers.Remove(ModifierId);
    }
}

void UnitSunriseBuffSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    if (Unit* source = unitSystem_->characters[areaEffect.sourceIndex]) {
        // Buffs already given still end on time, because their timers carry the config themselves.
        effectValues_.Remove(source);
    }
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
}

void UnitSunriseBuffSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // Clearing comes before TakeRoom, so room is taken for emptied lists. applications_ is not
    // cleared here, so a unit's numbers go on rising.
    ResetEverything();
    TakeRoom();
}

// Before the fight: a few areas of every caster at once, a buff on every unit, and the removal
// keys of a few rounds of buffs (the list is kept until the war ends).
void UnitSunriseBuffSystem::TakeRoom() {
    int32_t casters = 0;
    // This counts ability states, not units: a unit carrying two of them counts twice.
    ForEachUnitStateOfKind<SunriseMachineState>(*unitSystem_, [&casters](const SunriseMachineState&) { ++casters; });
    if (casters == 0) {
        return;
    }
    const int32_t units = unitSystem_->characters.Count();
    aoesNeedAdd_.reserve(static_cast<size_t>(4 * casters));
    aoesInProgress_.reserve(static_cast<size_t>(4 * casters));
    effectValues_.Reserve(2 * casters);
    effectValues_.KeepRoom(2 * casters);
    applications_.Reserve(units);
    // One caster and 10 units give 40, raised to 64; 2 casters and 20 units give 160; 4 casters
    // and 300 units give 4800, cut to 4096. The limit is on the room taken ahead, and the list can
    // still grow past it.
    delayedEffectRemoveTimerKeys_.reserve(static_cast<size_t>(std::clamp(4 * casters * units, 64, 4096)));
}

void UnitSunriseBuffSystem::ResetEverything() {
    effectValues_.Clear();
    for (const std::string& id : delayedEffectRemoveTimerKeys_) {
        // The list is the only record of the timer ids, so the timers must be killed before it is
        // cleared; one left running would still call RemoveEffect on its unit later.
        battleTimerService_->Kill(id, false);
    }
    delayedEffectRemoveTimerKeys_.clear();
}

void UnitSunriseBuffSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ResetEverything(); }

}  // namespace Battle
