/*
 * Turns the results of a radius query into defence shields on units and takes them off again when
 * cover ends. Bus events keep the paladin list, its parallel radius list and the config lookup in
 * step, while the query reads the radii in place, so changes to them first check that no job is
 * running. Finished results go through ProcessJobResults to AddResist or RemoveResist. Both share
 * shieldedUnits_, which remembers whose effects a unit holds so that the same paladin's effects
 * can be taken off later.
 */
#include "battle/systems/UnitPaladinSystem.h"

#include <algorithm>
#include <string>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityAuraDefenceConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using ::Model::Configs::AbilityAuraDefenceConfig;

namespace {

// Gives the position of the unit's group in allGroups, or -1 when the group is not listed there.
int32_t GroupIndexOf(const UnitSystem& units, const Unit& unit) {
    const auto it = std::find(units.allGroups.begin(), units.allGroups.end(), unit.Group);
    return it == units.allGroups.end() ? -1 : static_cast<int32_t>(it - units.allGroups.begin());
}

}  // namespace

// The services are fetched before the base Initialize because CreateJob dereferences unitSystem_.
void UnitPaladinSystem::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    battleService_ = locator.GetInstance<IBattleService>();
    unitSystem_ = locator.GetInstance<UnitSystem>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &UnitPaladinSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitKilled>(this, &UnitPaladinSystem::OnUnitKilled);
    bus_->Subscribe<EventUnitDisposed>(this, &UnitPaladinSystem::OnUnitDisposed);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &UnitPaladinSystem::OnUnitMindControlled);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitPaladinSystem::OnWarEnded);
    JobBaseSystem::Initialize(locator);
}

void UnitPaladinSystem::Dispose() {
    // The bus is null if Initialize never ran, and then there is nothing to unsubscribe.
    if (bus_) {
        bus_->Unsubscribe<EventUnitCreated>(this, &UnitPaladinSystem::OnUnitCreated);
        bus_->Unsubscribe<EventUnitKilled>(this, &UnitPaladinSystem::OnUnitKilled);
        bus_->Unsubscribe<EventUnitDisposed>(this, &UnitPaladinSystem::OnUnitDisposed);
        bus_->Unsubscribe<EventUnitStatusMindControl>(this, &UnitPaladinSystem::OnUnitMindControlled);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitPaladinSystem::OnWarEnded);
    }
    JobBaseSystem::Dispose();
}

// Built from sizes alone, so swapping one paladin for another does not change it. A paladin counts
// three times and a shield once: 2 paladins and 5 shields give 2 + 2 + 5 + 2 = 11.
int32_t UnitPaladinSystem::GetSystemHashCode() {
    return static_cast<int32_t>(paladins_.size()) + paladinsConfigs_.Count() + shieldedUnits_.Count() +
           static_cast<int32_t>(characterRadiuses_.size());
}

// The first matching ability in list order wins. Null means the unit is no paladin, which is how
// OnUnitCreated tells them apart.
const AbilityAuraDefenceConfig* UnitPaladinSystem::GetAbilityConfig(const Unit& unit) {
    if (!unit.Stats) {
        return nullptr;
    }
    for (const auto* ability : unit.Stats->Abilities()) {
        if (const auto* config = dynamic_cast<const AbilityAuraDefenceConfig*>(ability)) {
            return config;
        }
    }
    return nullptr;
}

std::unique_ptr<GetUnitsInRadiusJob> UnitPaladinSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusJob>(*unitSystem_, characterRadiuses_, locator);
}

bool UnitPaladinSystem::Schedule() {
    return StartOver(characterRadiuses_.size());
}

void UnitPaladinSystem::Update() {
    // Read ahead of the base update, so it speaks of the job as this step found it and not of one
    // started during the update.
    const bool scheduled = JobWasScheduled();
    JobBaseSystem::Update();
    // With no paladin left no query runs: settle the shields as a query covering nobody would.
    if (!scheduled && paladins_.empty() && shieldedUnits_.Count() > 0) {
        // The keys are copied first because RemoveResist erases from shieldedUnits_, which must
        // not change while it is being walked.
        std::vector<Unit*> shielded;
        for (Unit* unit : shieldedUnits_.Keys()) {
            shielded.push_back(unit);
        }
        for (Unit* unit : shielded) {
            RemoveResist(*unit);
        }
    }
}

void UnitPaladinSystem::ProcessJobResults() {
    const auto& covered = GetJob().AppliedCharacterRadiusesHash;
    const auto& exists = unitSystem_->existingCharacters;
    for (size_t i = 0; i < covered.size(); ++i) {
        // Units may have gone since the query started, so both the covered unit and its paladin
        // are checked against the current state. With covered[7] = 3, unit 7 is shielded by unit
        // 3; if 3 no longer exists, or the entry is negative, unit 7 loses its shield.
        if (i >= exists.size() || !exists[i]) {
            continue;
        }
        Unit& unit = *unitSystem_->characters[static_cast<int32_t>(i)];
        const int32_t source = covered[i];
        if (source >= 0 && static_cast<size_t>(source) < exists.size() && exists[static_cast<size_t>(source)]) {
            AddResist(unit, *unitSystem_->characters[source]);
        } else {
            RemoveResist(unit);
        }
    }
}

void UnitPaladinSystem::AddResist(Unit& targetUnit, Unit& auraSource) {
    const AbilityAuraDefenceConfig* config = nullptr;
    // A paladin killed after the query started has already left paladinsConfigs_, so its late
    // result gives no new shield. It does not take an existing one off either.
    if (!paladinsConfigs_.TryGetValue(&auraSource, config) || config == nullptr) {
        return;
    }
    const auto* info = config->AbilityInfoIdRef();
    const auto* targetEffect = info != nullptr ? info->TargetEffectIdRef() : nullptr;
    // Coverage is reported again with each result, so this stops the effects from being applied
    // anew and keeps the first paladin as the recorded source.
    if (effectService_->HasEffect(&targetUnit, targetEffect)) {
        return;
    }
    if (abilityRestrictionService_->HasRestriction(&targetUnit,
                                                   info != nullptr ? info->TargetRestrictionIdRef() : nullptr)) {
        return;
    }
    // RemoveResist needs this record to find the effects again. The source effect is applied to
    // the paladin once per new shield, so three newly covered units mean three applications,
    // matched by one removal for each shield that ends.
    shieldedUnits_.SetItem(&targetUnit, &auraSource);
    effectService_->ApplyEffect(&auraSource, &auraSource, info != nullptr ? info->SourceEffectIdRef() : nullptr);
    effectService_->ApplyEffect(&targetUnit, &auraSource, targetEffect);
    // Set, not added: without a target effect the unit may already hold the key.
    targetUnit.DamageModifiers.SetItem(AppliedEffectId, resists_.Get(config->DamageReduceCoefficientF64()));
}

void UnitPaladinSystem::RemoveResist(Unit& targetUnit) {
    // Runs for uncovered units whether or not they had a shield, so the modifier goes first and a
    // missing record simply ends the call.
    targetUnit.DamageModifiers.Remove(AppliedEffectId);
    Unit* paladin = nullptr;
    if (!shieldedUnits_.TryGetValue(&targetUnit, paladin)) {
        return;
    }
    // From the ability list, so a dead paladin still resolves.
    if (const auto* config = GetAbilityConfig(*paladin)) {
        const auto* info = config->AbilityInfoIdRef();
        effectService_->RemoveEffect(paladin, paladin, info != nullptr ? info->SourceEffectIdRef() : nullptr);
        effectService_->RemoveEffect(&targetUnit, paladin, info != nullptr ? info->TargetEffectIdRef() : nullptr);
        shieldedUnits_.Remove(&targetUnit);
    }
}

// Swap-back removal at the same index in both lists: removing A from [A, B, C] leaves [C, B], with
// the radii moved alike. Shields the paladin gave stay until later results or Update settle them.
// A unit that is not listed returns before the running check, so a dispose after a kill does
// nothing.
void UnitPaladinSystem::RemoveUnit(Unit& unit) {
    const auto it = std::find(paladins_.begin(), paladins_.end(), &unit);
    if (it == paladins_.end()) {
        return;
    }
    // The job reads the radius list in place.
    ThrowIfRunning();
    const auto index = static_cast<size_t>(it - paladins_.begin());
    paladins_[index] = paladins_.back();
    paladins_.pop_back();
    characterRadiuses_[index] = characterRadiuses_.back();
    characterRadiuses_.pop_back();
    paladinsConfigs_.Remove(&unit);
}

void UnitPaladinSystem::OnUnitCreated(const EventUnitCreated& event) {
    Unit* unit = event.Unit;
    // A repeated event for a known paladin must not add a second entry, since RemoveUnit takes out
    // only one.
    if (unit == nullptr || paladinsConfigs_.ContainsKey(unit)) {
        return;
    }
    if (const auto* config = GetAbilityConfig(*unit)) {
        ThrowIfRunning();
        const auto radius = config->AuraRadiusF64();
        paladins_.push_back(unit);
        paladinsConfigs_.Add(unit, config);
        // The radius is stored squared, 5 as 25, to be held against squared distances without a
        // root. The group index is a snapshot that OnUnitMindControlled refreshes.
        characterRadiuses_.push_back(UnitRadius{unit->Id(), radius * radius, GroupIndexOf(*unitSystem_, *unit)});
    }
    // A shield's node for every unit, made as units join while a paladin is there, not as
    // shields go up and down mid-fight.
    const auto units = static_cast<size_t>(unitSystem_->characters.Count());
    if (!paladins_.empty() && units > shieldNodesMade_) {
        // Only the shortfall is made: with 10 nodes made and 12 units, 2 more. The tally never
        // falls, so a unit that replaces a lost one needs no new node.
        shieldedUnits_.MakeSpareNodes(static_cast<int32_t>(units - shieldNodesMade_));
        shieldNodesMade_ = units;
    }
}

void UnitPaladinSystem::OnUnitKilled(const EventUnitKilled& event) {
    if (event.Unit != nullptr) {
        RemoveUnit(*event.Unit);
    }
}

void UnitPaladinSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    if (event.Unit != nullptr) {
        RemoveUnit(*event.Unit);
    }
}

void UnitPaladinSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    // A null target matches nothing, as OnUnitCreated lets no null into the list, so the
    // dereference below is reached only for a listed paladin.
    const auto it = std::find(paladins_.begin(), paladins_.end(), event.Target);
    if (it == paladins_.end()) {
        return;
    }
    ThrowIfRunning();
    // Only the side changes; the paladin keeps its slot and radius. The group is read as it stands
    // when the event arrives.
    characterRadiuses_[static_cast<size_t>(it - paladins_.begin())].targetGroupIndex =
        GroupIndexOf(*unitSystem_, *event.Target);
}

// Drops the records only; effects and modifiers on the units are not touched here.
void UnitPaladinSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { shieldedUnits_.Clear(); }

}  // namespace Battle
