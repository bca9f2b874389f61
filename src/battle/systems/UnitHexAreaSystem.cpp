/*
 * Areas queued through AddAoe wait in aoes_ until Schedule turns them into search records and
 * starts the job; ProcessJobResults then hexes the units found and empties both lists. A hex is a
 * set of changes made together: effects on caster and unit, attacks disabled, a move modifier and
 * a record in unitsWithHexEffect_. RemoveHexEffect undoes that set from the record, whether the
 * timer, a battle setup or the unit's disposal calls for it. A change added to one side therefore
 * needs its counterpart on the other.
 */
#include "battle/systems/UnitHexAreaSystem.h"

#include <string>

#include "battle/combat/AttackStateService.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::BusEvents::Abilities::EventUnitViewChanged;
using ::BusEvents::Units::StatusEffects::EventUnitStatusHex;

namespace {

// Null when the row, its ability info or the effect reference is missing, so callers can pass a
// null row.
const ::Model::Configs::EffectConfig* SourceEffect(const ::Model::Configs::AbilityHexConfig* config) {
    const auto* info = config != nullptr ? config->AbilityInfoIdRef() : nullptr;
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const ::Model::Configs::EffectConfig* TargetEffect(const ::Model::Configs::AbilityHexConfig* config) {
    const auto* info = config != nullptr ? config->AbilityInfoIdRef() : nullptr;
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

// The first hex ability in the order of the unit's stats decides; a unit without stats or without
// such an ability gives null, and then it cannot hex anyone.
const ::Model::Configs::AbilityHexConfig* FirstHexRow(const Unit& unit) {
    if (!unit.Stats) {
        return nullptr;
    }
    for (const auto* ability : unit.Stats->Abilities()) {
        if (const auto* row = dynamic_cast<const ::Model::Configs::AbilityHexConfig*>(ability)) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

UnitHexAreaSystem::~UnitHexAreaSystem() {
    if (bus_) {
        bus_->Unsubscribe<EventBattleSetup>(this, &UnitHexAreaSystem::OnBattleSetup);
        bus_->Unsubscribe<EventUnitDisposed>(this, &UnitHexAreaSystem::OnUnitDisposed);
    }
}

// The services are fetched before the base is initialized because CreateJob dereferences
// unitSystem_.
void UnitHexAreaSystem::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    unitSystem_ = locator.GetInstance<UnitSystem>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    JobBaseSystem::Initialize(locator);
    bus_->Subscribe<EventBattleSetup>(this, &UnitHexAreaSystem::OnBattleSetup);
    bus_->Subscribe<EventUnitDisposed>(this, &UnitHexAreaSystem::OnUnitDisposed);
    // Every hexed unit's node is kept for later hexes, however many are hexed at once.
    unitsWithHexEffect_.KeepRoom(64);
    // And nodes for a few of them now, so the first hexes make none.
    unitsWithHexEffect_.Reserve(HexedRoom);
}

void UnitHexAreaSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventBattleSetup>(this, &UnitHexAreaSystem::OnBattleSetup);
        bus_->Unsubscribe<EventUnitDisposed>(this, &UnitHexAreaSystem::OnUnitDisposed);
    }
    JobBaseSystem::Dispose();
}

// Only the sizes count: two states with equally many areas, records and hexed units give the same
// number.
int32_t UnitHexAreaSystem::GetSystemHashCode() {
    return static_cast<int32_t>(aoes_.size() + affectedCharactersBefore_.size() + aoesData_.size() +
                                static_cast<size_t>(unitsWithHexEffect_.Count()));
}

void UnitHexAreaSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                               bool isApplyToHeroes, int32_t aoeAngle, int32_t maxApply) {
    // Stays -1 when the group is not among allGroups; the area is queued all the same.
    int32_t groupIndex = -1;
    for (size_t i = 0; i < unitSystem_->allGroups.size(); ++i) {
        if (unitSystem_->allGroups[i] == targetGroup) {
            groupIndex = static_cast<int32_t>(i);
            break;
        }
    }
    // The radius is stored squared, so a radius of 3 is kept as 9. The caster is kept by id and
    // looked up again when the results arrive.
    aoes_.push_back(AreaEffect{source.Id(), radius * radius, aoeAngle, groupIndex, position, isApplyToHeroes, maxApply});
}

std::unique_ptr<GetCharactersInRadiusFromPositionMaxJob> UnitHexAreaSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetCharactersInRadiusFromPositionMaxJob>(*unitSystem_, aoesData_,
                                                                     affectedCharactersBefore_, locator);
}

bool UnitHexAreaSystem::Schedule() {
    if (aoes_.empty()) {
        return false;
    }
    // The records are rebuilt below, which must not happen while a search is still working on
    // them.
    ThrowIfRunning();
    aoesData_.clear();
    // Newest area first.
    for (auto it = aoes_.rbegin(); it != aoes_.rend(); ++it) {
        aoesData_.push_back({it->position, it->sqrtRadius, it->targetGroupIndex, it->maxApply, false});
    }
    GetJob().Start(static_cast<int>(aoesData_.size()));
    return true;
}

bool UnitHexAreaSystem::Exists(int32_t index) const { return unitSystem_->Exists(index); }

// Turns each hit into a hex, then trims affectedCharactersBefore_ to the units whose hex still
// holds.
void UnitHexAreaSystem::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        if (result.index < 0 || static_cast<size_t>(result.index) >= aoes_.size()) {
            continue;
        }
        // The records were built newest first.
        const AreaEffect area = aoes_[aoes_.size() - 1 - static_cast<size_t>(result.index)];
        if (!Exists(result.affectedIndex)) {
            continue;
        }
        Unit& unit = *unitSystem_->characters[result.affectedIndex];
        // Caster and target were both looked up by index, and either may have gone since the
        // search began.
        if (!Exists(area.sourceIndex) || (unit.IsHero() && !area.isApplyToHeroes)) {
            continue;
        }
        ProcessAreaEffect(area, unit);
        // Added even if ProcessAreaEffect refused the unit; the loop below drops such entries
        // again.
        affectedCharactersBefore_.push_back(result.affectedIndex);
    }
    aoes_.clear();
    aoesData_.clear();
    // Runs from the back, so an erase shifts only entries that were already checked.
    for (size_t i = affectedCharactersBefore_.size(); i-- > 0;) {
        const int32_t index = affectedCharactersBefore_[i];
        bool keep = Exists(index);
        if (keep) {
            Unit* unit = unitSystem_->characters[index];
            HexParameters hex;
            // An entry stays only while the unit has a hex record and still carries the target
            // effect of that record's row.
            keep = unitsWithHexEffect_.TryGetValue(unit, hex) && effectService_->HasEffect(unit, TargetEffect(hex.Config));
        }
        if (!keep) {
            affectedCharactersBefore_.erase(affectedCharactersBefore_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void UnitHexAreaSystem::ProcessAreaEffect(const AreaEffect& area, Unit& unit) {
    Unit& caster = *unitSystem_->characters[area.sourceIndex];
    // Checked here again because two areas of one step can find the same unit: the first hexes it
    // and the second stops here. A caster that was itself hexed in the meantime hexes nobody.
    if (IsHexed(unit) || IsHexed(caster) || !unit.IsHexible()) {
        return;
    }
    const auto* row = FirstHexRow(caster);
    if (row == nullptr) {
        return;
    }
    effectService_->ApplyEffect(&caster, &caster, SourceEffect(row));
    effectService_->ApplyEffect(&unit, &caster, TargetEffect(row));
    AttackStateService::DisableAttack(unit);
    unit.MoveModifiers.SetItem(EffectId, slows_.Get(row->SpeedMultiplierF64()));
    RestoreStatSpeed(unit);
    // Recorded before the events go out, so IsHexed already answers true for their handlers.
    unitsWithHexEffect_.SetItem(&unit, HexParameters{&caster, &unit, row});
    Unit* hexed = &unit;
    timerService_->RegisterDelayed(row->DurationF64(), [this, hexed] { RemoveHexEffect(*hexed); });
    bus_->Publish(EventUnitStatusHex(&caster, &unit, true));
    bus_->Publish(EventUnitViewChanged(&unit, std::string(SummonResourceKey)));
}

void UnitHexAreaSystem::RemoveHexEffect(Unit& unit) {
    HexParameters hex;
    // A unit without a record is left alone, so a call for a unit that was already released does
    // nothing.
    if (!unitsWithHexEffect_.TryGetValue(&unit, hex)) {
        return;
    }
    effectService_->RemoveEffect(hex.Source, hex.Source, SourceEffect(hex.Config));
    effectService_->RemoveEffect(&unit, hex.Source, TargetEffect(hex.Config));
    AttackStateService::EnableAttack(unit);
    unit.MoveModifiers.Remove(EffectId);
    RestoreStatSpeed(unit);
    bus_->Publish(EventUnitViewChanged(&unit, std::string()));
    bus_->Publish(EventUnitStatusHex(hex.Source, &unit, false));
    // The record goes last: handlers of the two events above still see the unit as hexed.
    unitsWithHexEffect_.Remove(&unit);
}

void UnitHexAreaSystem::ResetValues() {
    affectedCharactersBefore_.clear();
    aoes_.clear();
    aoesData_.clear();
    // RemoveHexEffect takes entries out of the table, so the units are copied first and the table
    // is not changed while it is being walked.
    std::vector<Unit*> hexed;
    for (const auto& entry : unitsWithHexEffect_) {
        hexed.push_back(entry.first);
    }
    for (Unit* unit : hexed) {
        RemoveHexEffect(*unit);
    }
    unitsWithHexEffect_.Clear();
}

void UnitHexAreaSystem::OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }

void UnitHexAreaSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    if (event.Unit != nullptr) {
        RemoveHexEffect(*event.Unit);
    }
}

}  // namespace Battle
