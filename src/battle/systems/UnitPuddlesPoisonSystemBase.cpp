/*
 * Hurts units standing in fixed circles, with the search kept apart from the damage. AddAoe queues
 * a circle and files a record under the same id; Schedule merges the queue, marks the due circles
 * and starts PuddleJob, whose hits ProcessJobResults later turns into damage. Hits name a circle
 * by its index in aoesInProgress_, so that list must keep its order from Schedule until the
 * results are applied. Battle setup and the end of the war both empty the lists.
 */
#include "battle/systems/UnitPuddlesPoisonSystemBase.h"

#include <algorithm>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

// Gives the first matching position in allGroups, the numbering that the job compares with each
// unit's group entry.
int32_t GroupIndexOf(const UnitSystem& unitSystem, CharacterGroup group) {
    for (size_t i = 0; i < unitSystem.allGroups.size(); ++i) {
        if (unitSystem.allGroups[i] == group) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool Exists(const UnitSystem& unitSystem, int32_t index) { return unitSystem.Exists(index); }

}  // namespace

PuddleJob::PuddleJob(UnitSystem& unitSystem, const std::vector<AreaEffectPuddles>& aoes,
                     const std::vector<bool>& aoesReadyForCheck, IServiceLocator& locator)
    : Job(locator), unitSystem_(&unitSystem), aoes_(&aoes), aoesReadyForCheck_(&aoesReadyForCheck) {}

// Fetches the registry's lists anew for each run and drops the previous run's hits. The shortest
// list sets the unit count: sizes 40, 40 and 38 give 38, so no unit index runs past the end of
// one.
void PuddleJob::Start(int count) {
    existingCharacters_ = &unitSystem_->existingCharacters;
    characterPositions_ = &unitSystem_->previousPositions;
    characterGroups_ = &unitSystem_->groups;
    charactersCount_ = static_cast<int32_t>(
        std::min({existingCharacters_->size(), characterPositions_->size(), characterGroups_->size()}));
    AppliedCharacterRadiusesWithPos.clear();
    tempResults_.Begin(count);
    Job::Start(count);
}

void PuddleJob::Execute(int index) {
    const auto slot = static_cast<size_t>(index);
    // Puddles that aren't due leave here, before any unit is looked at.
    if (slot >= aoesReadyForCheck_->size() || !(*aoesReadyForCheck_)[slot]) {
        return;
    }
    const AreaEffectPuddles& area = (*aoes_)[slot];
    auto& results = tempResults_.At(index);
    for (int32_t i = 0; i < charactersCount_; ++i) {
        const auto unit = static_cast<size_t>(i);
        if (!(*existingCharacters_)[unit] || (*characterGroups_)[unit] != area.targetGroupIndex) {
            continue;
        }
        // Height is dropped, so only ground distance counts. With radius 3 the limit is 9: an
        // offset of (2, 5, 2) becomes (2, 0, 2), squared length 8, a hit; (3, 0, 0) gives 9 and
        // misses, as the edge lies outside.
        const F64Vec3 offset =
            Core::Extensions::VectorExtensions::WithY(area.position - (*characterPositions_)[unit], F64::Zero);
        if (F64Vec3::LengthSqr(offset) < area.sqrRadiusCurrent) {
            results.push_back({index, i});
        }
    }
}

void PuddleJob::Complete() {
    // The run has to be finished before its per-index lists are joined.
    Job::Complete();
    tempResults_.MergeInto(AppliedCharacterRadiusesWithPos);
}

UnitPuddlesPoisonSystemBase::~UnitPuddlesPoisonSystemBase() {
    // Dispose resets bus_, so this acts only for a system that was initialized but not disposed.
    if (bus_) {
        bus_->Unsubscribe<EventBattleSetup>(this, &UnitPuddlesPoisonSystemBase::OnBattleSetup);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitPuddlesPoisonSystemBase::OnBattleFinished);
    }
}

void UnitPuddlesPoisonSystemBase::Initialize(IServiceLocator& locator) {
    unitSystem_ = locator.GetInstance<UnitSystem>();
    battleService_ = locator.GetInstance<IBattleService>();
    healthService_ = locator.GetInstance<HealthService>();
    affectedCharacters_.clear();
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    areaIdSequence_ = locator.GetInstance<AreaIdSequence>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventBattleSetup>(this, &UnitPuddlesPoisonSystemBase::OnBattleSetup);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitPuddlesPoisonSystemBase::OnBattleFinished);
    // Room for the puddles of a few casts at once, so the first ones grow nothing; a finished
    // puddle's node is kept for a later one.
    aoesNeedAdd_.reserve(PuddleRoom);
    aoesInProgress_.reserve(PuddleRoom);
    aoesReadyForCheck_.reserve(PuddleRoom);
    abilityInfos_.Reserve(PuddleRoom);
    abilityInfos_.KeepRoom(PuddleRoom);
    // CreateJob dereferences unitSystem_, so the lookups come before the base part.
    JobBaseSystem::Initialize(locator);
}

int32_t UnitPuddlesPoisonSystemBase::GetSystemHashCode() {
    // Only sizes count, not contents: 2 active, 1 queued, 2 marks and 3 records give 8.
    return static_cast<int32_t>(aoesInProgress_.size() + aoesNeedAdd_.size() + aoesReadyForCheck_.size() +
                                static_cast<size_t>(abilityInfos_.Count()));
}

void UnitPuddlesPoisonSystemBase::Dispose() {
    JobBaseSystem::Dispose();
    abilityInfos_.Clear();
    affectedCharacters_.clear();
    if (bus_) {
        bus_->Unsubscribe<EventBattleSetup>(this, &UnitPuddlesPoisonSystemBase::OnBattleSetup);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitPuddlesPoisonSystemBase::OnBattleFinished);
        bus_.reset();
    }
}

// Splits the puddle into two halves joined by id: the geometry that the job reads, and the record
// of damage, count and timing that it doesn't. The radius is squared once here, 3 becoming 9. The
// record points at state, which must outlive it.
int32_t UnitPuddlesPoisonSystemBase::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                            int32_t countLeft, F64 intervalTime, F64 damage,
                                            std::optional<std::string> attackType, F64 callNextTime,
                                            AttackMachineState& state, bool isCheckSourceDeath) {
    const int32_t id = areaIdSequence_->GetNextId();
    aoesNeedAdd_.push_back(
        AreaEffectPuddles{id, source.Id(), radius * radius, GroupIndexOf(*unitSystem_, targetGroup), position, true});
    abilityInfos_.SetItem(id, AbilityEntryInfo{damage, std::move(attackType), countLeft, intervalTime, callNextTime,
                                               &state, isCheckSourceDeath});
    return id;
}

std::unique_ptr<PuddleJob> UnitPuddlesPoisonSystemBase::CreateJob(IServiceLocator& locator) {
    // The job keeps pointers to these two member lists, not copies, so they may change between
    // runs but not during one.
    return std::make_unique<PuddleJob>(*unitSystem_, aoesInProgress_, aoesReadyForCheck_, locator);
}

// With no active puddle no job starts. Otherwise one runs even if nothing is due, and then finds
// no hits.
bool UnitPuddlesPoisonSystemBase::Schedule() {
    aoesInProgress_.insert(aoesInProgress_.end(), aoesNeedAdd_.begin(), aoesNeedAdd_.end());
    aoesNeedAdd_.clear();
    if (aoesInProgress_.empty()) {
        return false;
    }
    // Sized after the queue has joined, so that each mark shares its puddle's index.
    aoesReadyForCheck_.assign(aoesInProgress_.size(), false);
    const F64 now = timeManager_->time;
    // Downwards, so that a removal's swap-back skips nobody.
    for (auto i = static_cast<int32_t>(aoesInProgress_.size()) - 1; i >= 0; --i) {
        const AreaEffectPuddles area = aoesInProgress_[static_cast<size_t>(i)];
        if (!abilityInfos_.ContainsKey(area.id)) {
            RemoveAreaEffect(area);
            continue;
        }
        AbilityEntryInfo& info = abilityInfos_.Item(area.id);
        // The last hit leaves the count at 0, yet the puddle stays for one more pass because
        // ProcessJobResults still needs its entry and record. A count of 3 gives three due passes,
        // and the next scheduling removes it.
        if (info.CountLeft < 1) {
            RemoveAreaEffect(area);
            continue;
        }
        // The hit is spent here even if the search finds nobody. The next one counts from now, not
        // from the old due time: due at 1.0 but seen at 1.05 with interval 0.5, it falls at 1.55.
        // A late pass thus gives one hit, not several.
        if (now >= info.CallNextTime) {
            aoesReadyForCheck_[static_cast<size_t>(i)] = true;
            info.CountLeft -= 1;
            info.CallNextTime = now + info.IntervalTime;
            OnBeforeScheduled(area.id);
        }
    }
    GetJob().Start(static_cast<int>(aoesInProgress_.size()));
    return true;
}

void UnitPuddlesPoisonSystemBase::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        // Since the search, a reset may have emptied the puddle list or a unit may have left its
        // slot.
        if (result.aoeIndex < 0 || static_cast<size_t>(result.aoeIndex) >= aoesInProgress_.size() ||
            !Exists(*unitSystem_, result.characterIndex)) {
            continue;
        }
        const AreaEffectPuddles area = aoesInProgress_[static_cast<size_t>(result.aoeIndex)];
        if (!abilityInfos_.ContainsKey(area.id)) {
            continue;
        }
        // This reference is not used after ProcessAreaEffect, which may grow the table.
        const AbilityEntryInfo& info = abilityInfos_.Item(area.id);
        if (info.IsCheckSourceDeath && !Exists(*unitSystem_, area.sourceIndex)) {
            continue;
        }
        Unit& unit = *unitSystem_->characters[result.characterIndex];
        if (!area.isApplyToHeroes && unit.IsHero()) {
            continue;
        }
        ProcessAreaEffect(area, unit);
    }
    PostprocessAreaEffects();
    // Cleared only after the whole pass, because the once-per-unit rule spans all its puddles.
    affectedCharacters_.clear();
}

// Where two due puddles overlap, the lower index wins: with 5 damage from index 0 and 8 from index
// 1, the unit takes 5.
void UnitPuddlesPoisonSystemBase::ProcessAreaEffect(const AreaEffectPuddles& area, Unit& unit) {
    const int32_t id = unit.Id();
    if (std::find(affectedCharacters_.begin(), affectedCharacters_.end(), id) != affectedCharacters_.end()) {
        return;
    }
    // A copy: the effect may queue puddles, which may grow the table.
    AbilityEntryInfo info = abilityInfos_.Item(area.id);
    ProcessEffectForUnit(info, unit);
    affectedCharacters_.push_back(id);
}

void UnitPuddlesPoisonSystemBase::ProcessEffectForUnit(AbilityEntryInfo& info, Unit& unit) { ApplyDamage(info, unit); }

void UnitPuddlesPoisonSystemBase::ApplyDamage(const AbilityEntryInfo& info, Unit& unit) {
    // A record without a state deals damage that has no source unit.
    Unit* source = info.State != nullptr ? &info.State->Owner() : nullptr;
    healthService_->Damage(
        Damage(source, &unit, info.Damage, info.AttackType, false, info.State, info.Damage, false));
}

// Removing id 7 from [7, 8, 9] leaves [9, 8], and the marks move the same way. An id that isn't
// active changes neither list.
void UnitPuddlesPoisonSystemBase::RemoveAreaEffect(const AreaEffectPuddles& area) {
    abilityInfos_.Remove(area.id);
    for (auto i = static_cast<int32_t>(aoesInProgress_.size()) - 1; i >= 0; --i) {
        if (aoesInProgress_[static_cast<size_t>(i)].id == area.id) {
            ListExtensions::RemoveAtSwapBack(aoesInProgress_, i);
            // The mark goes with its puddle.
            if (static_cast<size_t>(i) < aoesReadyForCheck_.size()) {
                aoesReadyForCheck_[static_cast<size_t>(i)] = aoesReadyForCheck_.back();
                aoesReadyForCheck_.pop_back();
            }
            break;
        }
    }
}

void UnitPuddlesPoisonSystemBase::ResetValues() {
    // The job reads these lists in place: let a run still in flight finish first.
    if (job_) {
        job_->Complete();
    }
    // Hits still held by the job now fail the index check in ProcessJobResults.
    aoesInProgress_.clear();
    aoesNeedAdd_.clear();
    aoesReadyForCheck_.clear();
    abilityInfos_.Clear();
    affectedCharacters_.clear();
}

void UnitPuddlesPoisonSystemBase::OnBattleSetup(EventBattleSetup& /*event*/) { ResetValues(); }

void UnitPuddlesPoisonSystemBase::OnBattleFinished(EventWarManagerWarEnded& /*event*/) { ResetValues(); }

}  // namespace Battle
