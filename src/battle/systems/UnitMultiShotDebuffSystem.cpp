/*
 * Finds several targets at once for each unit with the multi-shot debuff ability and runs the
 * debuff those shots leave. Two groups of parallel lists carry the state: npcs_, npcDatas_,
 * states_ and numTargets_ for shooters, and agressableCharacters_, characterDatas_ and
 * unitsUnderDebuff_ for possible targets. One position means the same unit throughout its group,
 * so entries are added and removed together. Schedule starts a job over the shooters, and
 * ProcessJobResults turns the positions it returns back into units. A debuffed target is marked,
 * which keeps it out of the search until the debuff is removed.
 */
#include "battle/systems/UnitMultiShotDebuffSystem.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/FixedText.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/MultiShotDebuffMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterEntries.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

using ::Model::Configs::AbilityMultiShotDebuffConfig;
using ::Model::Configs::EffectConfig;

namespace {

// Linear search by address; -1 if the item is not in the list.
template <class T>
int32_t IndexOf(const std::vector<T*>& list, const T* item) {
    const auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int32_t>(at - list.begin());
}

const EffectConfig* SourceEffectOf(const AbilityMultiShotDebuffConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info == nullptr ? nullptr : info->SourceEffectIdRef();
}

const EffectConfig* TargetEffectOf(const AbilityMultiShotDebuffConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info == nullptr ? nullptr : info->TargetEffectIdRef();
}

}  // namespace

// Keeps pointers to the caller's lists, not copies, so they must outlive the job. Start reads them
// afresh for each run.
FindAgressiveJobCustom::FindAgressiveJobCustom(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                                               const std::vector<CharacterData>& characterDatas,
                                               const std::vector<int32_t>& numTargets,
                                               const std::vector<bool>& unitsUnderDebuff, IServiceLocator& locator)
    : Job(locator),
      unitSystem_(&unitSystem),
      npcDatas_(&npcDatas),
      characterDatas_(&characterDatas),
      numTargets_(&numTargets),
      unitsUnderDebuff_(&unitsUnderDebuff) {}

// Takes a snapshot of shooters and candidates before the run. Execute works from the snapshot, so
// changes to the system's lists after this point do not alter what it finds.
void FindAgressiveJobCustom::Start(int count) {
    const auto items = static_cast<size_t>(std::max(count, 0));
    if (targets.size() < items) {
        targets.resize(items);
    }
    // Clears every list, also those past the current count, so a run with fewer shooters leaves no
    // old results behind.
    for (auto& list : targets) {
        list.clear();
    }
    shooters_.clear();
    for (size_t i = 0; i < items && i < npcDatas_->size(); ++i) {
        const NPCData& npc = (*npcDatas_)[i];
        shooters_.push_back({npc.needsTarget && unitSystem_->Exists(npc.characterIndex), npc.groupsMask,
                             (*numTargets_)[i]});
    }
    // Everything but the side test depends on the target alone: sorted out once for all shooters.
    candidates_.clear();
    const std::vector<CharacterData>& datas = *characterDatas_;
    for (size_t k = 0; k < datas.size(); ++k) {
        const CharacterData& data = datas[k];
        // Left out are targets switched off by SetTargetingEnabled, characters that no longer
        // exist and units under the debuff.
        if (!data.canBeTargeted || !unitSystem_->Exists(data.characterIndex) ||
            (k < unitsUnderDebuff_->size() && (*unitsUnderDebuff_)[k])) {
            continue;
        }
        // Stores the position k in the target lists, not the character index; ProcessJobResults
        // looks it up in agressableCharacters_.
        candidates_.push_back({static_cast<int32_t>(k), data.groupsMask});
    }
    Job::Start(count);
}

// Reads the shared snapshot and writes only targets[index], so calls for different indexes never
// touch the same list.
void FindAgressiveJobCustom::Execute(int index) {
    const auto i = static_cast<size_t>(index);
    if (i >= shooters_.size() || !shooters_[i].searches) {
        return;
    }
    const Shooter& shooter = shooters_[i];
    std::vector<int32_t>& result = targets[i];
    // A shooter with zero shots does not get here, because NeedsTarget is false for it; the count
    // can therefore be tested after the first target is added.
    int32_t remaining = shooter.numShots;
    for (const Candidate& candidate : candidates_) {
        // The shooter's mask names the groups it may attack and the candidate's mask its own
        // group; without a common bit they are not opponents.
        if ((shooter.groupsMask & candidate.groupsMask) == 0) {
            continue;
        }
        result.push_back(candidate.index);
        // Targets are taken in list order, with no regard to distance: for three shots and five
        // fitting candidates, the first three are taken.
        if (--remaining < 1) {
            return;
        }
    }
}

// Does nothing if Dispose already ran, since Unsubscribe lets go of the bus.
UnitMultiShotDebuffSystem::~UnitMultiShotDebuffSystem() { Unsubscribe(); }

std::string_view UnitMultiShotDebuffSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitMultiShotDebuffSystem>();
}

void UnitMultiShotDebuffSystem::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    unitSystem_ = locator.GetInstance<UnitSystem>();
    targetingSystem_ = locator.GetInstance<TargetingSystem>();
    const auto* alias = locator.GetInstance<::Model::Configs::IConfigManager>()->StatAlias();
    // Without the alias row both stats stay empty: OnStatChanged then ignores every change, and
    // IsDebuffApplied relies on the timer and the modifier.
    unTargetableStat_ = alias != nullptr ? alias->UnTargetable() : std::nullopt;
    debuffStat_ = alias != nullptr ? alias->MultiShotDebuffUnTargetable() : std::nullopt;
    // Comes after the services are fetched because CreateJob dereferences unitSystem_.
    JobBaseSystem::Initialize(locator);
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &UnitMultiShotDebuffSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitKilled>(this, &UnitMultiShotDebuffSystem::OnUnitKilled);
    bus_->Subscribe<EventUnitDisposed>(this, &UnitMultiShotDebuffSystem::OnUnitDisposed);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &UnitMultiShotDebuffSystem::OnUnitMindControlled);
    bus_->Subscribe<EventStatChanged>(this, &UnitMultiShotDebuffSystem::OnStatChanged);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitMultiShotDebuffSystem::OnWarEnded);
}

void UnitMultiShotDebuffSystem::Dispose() {
    debuffsTimers_.Clear();
    Unsubscribe();
    JobBaseSystem::Dispose();
}

void UnitMultiShotDebuffSystem::Unsubscribe() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &UnitMultiShotDebuffSystem::OnUnitCreated);
    bus_->Unsubscribe<EventUnitKilled>(this, &UnitMultiShotDebuffSystem::OnUnitKilled);
    bus_->Unsubscribe<EventUnitDisposed>(this, &UnitMultiShotDebuffSystem::OnUnitDisposed);
    bus_->Unsubscribe<EventUnitStatusMindControl>(this, &UnitMultiShotDebuffSystem::OnUnitMindControlled);
    bus_->Unsubscribe<EventStatChanged>(this, &UnitMultiShotDebuffSystem::OnStatChanged);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitMultiShotDebuffSystem::OnWarEnded);
    // Dropping the bus makes a second call return at once.
    bus_.reset();
}

int32_t UnitMultiShotDebuffSystem::GetSystemHashCode() {
    // Sums the sizes of the lists and tables as unsigned numbers, where a wrap is well defined.
    const auto sum = static_cast<uint32_t>(npcDatas_.size() + npcs_.size() + states_.size() +
                                           npcsNeedInvalidation_.size() + numTargets_.size() +
                                           characterDatas_.size() + unitsUnderDebuff_.size() +
                                           agressableCharacters_.size()) +
                     static_cast<uint32_t>(debuffsTimers_.Count()) + static_cast<uint32_t>(aggressivePairs_.Count());
    return static_cast<int32_t>(sum);
}

std::unique_ptr<FindAgressiveJobCustom> UnitMultiShotDebuffSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<FindAgressiveJobCustom>(*unitSystem_, npcDatas_, characterDatas_, numTargets_,
                                                    unitsUnderDebuff_, locator);
}

// Null for a unit without the ability; this is the test for whether a unit is a shooter.
MultiShotDebuffMachineState* UnitMultiShotDebuffSystem::GetState(Unit& unit) {
    return AbilityManager::GetAbilityState<AbilityMultiShotDebuffConfig, MultiShotDebuffMachineState>(unit);
}

// With three shots, two current targets give true and three give false.
bool UnitMultiShotDebuffSystem::NeedsTarget(const MultiShotDebuffMachineState& state) {
    return static_cast<int64_t>(state.MultipleTargets.size()) < state.Config().NumShots();
}

// The position found here is valid for characterDatas_ and unitsUnderDebuff_ too, until the next
// removal.
int32_t UnitMultiShotDebuffSystem::TargetIndexOf(const Unit& unit) const {
    return IndexOf(agressableCharacters_, &unit);
}

// Registration.

void UnitMultiShotDebuffSystem::OnInitialized(Unit& unit) {
    // The test needs npcs_ to be empty still, so it runs before this unit is registered.
    if (GetState(unit) != nullptr && npcs_.empty()) {
        // The first shooter: every unit so far becomes a possible target, in index order.
        for (int32_t i = 0; i < unitSystem_->characters.Count(); ++i) {
            InitializeUnit(unitSystem_->characters[i]);
        }
    }
    // The loop above may have registered this unit already; InitializeUnit then finds it in both
    // groups and adds nothing.
    InitializeUnit(&unit);
}

// Registers a unit as a possible target and, if it has the ability, as a shooter too. Bosses and
// heroes become neither. Repeated calls are harmless, since membership in each group is checked
// separately.
void UnitMultiShotDebuffSystem::InitializeUnit(Unit* unit) {
    if (unit == nullptr || unit->IsBoss() || unit->IsHero()) {
        return;
    }
    const bool isTarget = TargetIndexOf(*unit) != -1;
    const int32_t key = unit->GetInstanceID();
    // Refused before anything changes, so both groups of lists stay aligned.
    if (!isTarget && aggressivePairs_.ContainsKey(key)) {
        throw Ember::ArgumentException(Ember::Format("User with id {0} already registered", key));
    }
    MultiShotDebuffMachineState* state = GetState(*unit);
    if (state != nullptr && IndexOf(npcs_, unit) == -1) {
        // The four shooter lists grow together. The number of shots is read from the config once,
        // here.
        npcs_.push_back(unit);
        states_.push_back(state);
        numTargets_.push_back(state->Config().NumShots());
        // The mask comes from the inverted group, as a shooter looks for the other side; the
        // target entry below uses the unit's own group.
        npcDatas_.emplace_back(NeedsTarget(*state), unit->Id(), targetingSystem_->GetGroupsMask(Invert(unit->Group)));
    }
    if (!isTarget) {
        // The three target lists and the table of choosers gain this unit together.
        // ProcessJobResults relies on that: it looks up the table for each unit it finds in
        // agressableCharacters_.
        agressableCharacters_.push_back(unit);
        aggressivePairs_.Add(key, {});
        // Room for the shooters that may choose it, so their choices mid-fight allocate nothing.
        aggressivePairs_.Item(key).reserve(64);
        // A unit without stats is entered with 0 attackers.
        const int32_t maxAttackers = unit->Stats ? unit->Stats->MaxAttackers() : 0;
        characterDatas_.emplace_back(unit->Id(), targetingSystem_->GetGroupsMask(unit->Group), true, 0, maxAttackers);
        unitsUnderDebuff_.push_back(false);
    }
}

void UnitMultiShotDebuffSystem::OnDisposeUnit(Unit& unit) {
    // Read before DisposeUnit, which takes the unit out of npcs_.
    const bool wasShooter = IndexOf(npcs_, &unit) != -1;
    DisposeUnit(unit);
    if (wasShooter && npcs_.empty()) {
        // The last shooter is gone: tracking stops, and with it every debuff still running.
        for (auto k = static_cast<int32_t>(agressableCharacters_.size()) - 1; k >= 0; --k) {
            DisposeUnit(*agressableCharacters_[static_cast<size_t>(k)]);
        }
    }
}

// Takes a unit out of both groups. A unit that is in neither passes through unchanged.
void UnitMultiShotDebuffSystem::DisposeUnit(Unit& unit) {
    if (const int32_t i = TargetIndexOf(unit); i != -1) {
        // The last entry moves into the gap: removing B from A, B, C, D gives A, D, C. All three
        // lists must do the same swap, or marks and masks would belong to other units.
        ListExtensions::RemoveAtSwapBack(agressableCharacters_, i);
        ListExtensions::RemoveAtSwapBack(characterDatas_, i);
        ListExtensions::RemoveAtSwapBack(unitsUnderDebuff_, i);
        // The mark has just left with the list entry, so only the timer, the modifier and the
        // effects remain to be undone.
        EndTrackedDebuff(unit);
    }
    const int32_t key = unit.GetInstanceID();
    // These are the shooters that chose this unit; their target lists must lose it before the unit
    // goes away.
    if (const std::vector<Unit*>* shooters = aggressivePairs_.ValueOrNull(key)) {
        // Read in place: taking a target off a shooter leaves this table alone.
        for (Unit* shooter : *shooters) {
            RemoveTargetForUnit(*shooter, unit);
        }
        aggressivePairs_.Remove(key);
    }
    // The same swap in all four shooter lists keeps their positions aligned.
    if (const int32_t j = IndexOf(npcs_, &unit); j != -1) {
        ListExtensions::RemoveAtSwapBack(npcs_, j);
        ListExtensions::RemoveAtSwapBack(npcDatas_, j);
        ListExtensions::RemoveAtSwapBack(states_, j);
        ListExtensions::RemoveAtSwapBack(numTargets_, j);
    }
}

// Removes every occurrence of the target from the shooter's multi-shot states; its other attack
// states are left alone.
void UnitMultiShotDebuffSystem::RemoveTargetForUnit(Unit& shooter, Unit& target) {
    for (const auto& entry : shooter.SpecialAttackStateMachines) {
        if (auto* state = dynamic_cast<MultiShotDebuffMachineState*>(entry.second.get())) {
            auto& list = state->MultipleTargets;
            list.erase(std::remove(list.begin(), list.end(), &target), list.end());
        }
    }
}

// Sets the target on the default attack and on those special attacks that follow it. Multi-shot
// lists are emptied in any case, even when a target is given.
void UnitMultiShotDebuffSystem::SetTargetForUnit(Unit& unit, Unit* target) {
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->SetTarget(target);
    }
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        AttackMachineState& state = *entry.second;
        if (state.UseDefaultTarget) {
            state.SetTarget(target);
        }
        if (auto* multiShot = dynamic_cast<MultiShotDebuffMachineState*>(&state)) {
            multiShot->MultipleTargets.clear();
        }
    }
}

// Used when a unit changes sides. Its targets were chosen for the old side, so they are dropped
// before the masks are computed from the new group.
void UnitMultiShotDebuffSystem::UpdateGroup(Unit& unit) {
    SetTargetForUnit(unit, nullptr);
    const int32_t index = unitSystem_->characters.IndexOf(&unit);
    if (CharacterData* data = EntryOfCharacter(characterDatas_, index)) {
        *data = CharacterData(index, targetingSystem_->GetGroupsMask(unit.Group), data->canBeTargeted, 0,
                              data->maxAttackersCount);
    }
    if (const int32_t j = IndexOf(npcs_, &unit); j != -1) {
        NPCData& data = npcDatas_[static_cast<size_t>(j)];
        // A shooter's mask is the inverse of its group, unlike the target mask above; the other
        // fields carry over.
        data = NPCData(data.needsTarget, data.characterIndex, targetingSystem_->GetGroupsMask(Invert(unit.Group)));
    }
}

// Changes only whether later searches may choose the unit; shooters that already have it as a
// target keep it.
void UnitMultiShotDebuffSystem::SetTargetingEnabled(Unit& unit, bool enabled) {
    const int32_t index = unitSystem_->characters.IndexOf(&unit);
    if (CharacterData* data = EntryOfCharacter(characterDatas_, index)) {
        *data = CharacterData(index, data->groupsMask, enabled, 0, data->maxAttackersCount);
    }
}

// The job.

bool UnitMultiShotDebuffSystem::Schedule() {
    // Emptied before the early return, so no names from an earlier step remain when there are no
    // shooters.
    npcsNeedInvalidation_.clear();
    if (npcs_.empty()) {
        return false;
    }
    // While no debuff runs, a node per target is made at once (in the first step, and again once
    // the targets have doubled), so that hits mid-fight make none.
    if (debuffsTimers_.Count() == 0 && agressableCharacters_.size() > 2 * debuffNodesMade_) {
        debuffsTimers_.KeepRoom(static_cast<int32_t>(agressableCharacters_.size()));
        for (Unit* target : agressableCharacters_) {
            // Placeholder entries that never leave this block; only the room they leave behind
            // matters.
            debuffsTimers_.Add(target, DebuffTimer{});
        }
        debuffsTimers_.Clear();
        debuffNodesMade_ = agressableCharacters_.size();
    }
    const std::vector<Unit*>& moved = unitSystem_->charactersNeedInvalidation;
    for (size_t i = 0; i < npcs_.size(); ++i) {
        npcDatas_[i].needsTarget = NeedsTarget(*states_[i]);
        // Shooters that UnitSystem lists for invalidation now are noted, and ProcessJobResults
        // passes over them.
        if (std::find(moved.begin(), moved.end(), npcs_[i]) != moved.end()) {
            npcsNeedInvalidation_.push_back(npcs_[i]);
        }
    }
    // One item per shooter, so result i belongs to npcs_[i].
    GetJob().Start(static_cast<int>(npcs_.size()));
    return true;
}

void UnitMultiShotDebuffSystem::ProcessJobResults() {
    const auto& results = GetJob().targets;
    for (size_t i = 0; i < npcs_.size(); ++i) {
        Unit* shooter = npcs_[i];
        // A noted shooter keeps the targets it has. A position past the results belongs to no
        // search item.
        if (IndexOf(npcsNeedInvalidation_, shooter) != -1 || i >= results.size()) {
            continue;
        }
        MultiShotDebuffMachineState& state = *states_[i];
        state.MultipleTargets.clear();
        // A position names whoever stands there now, after any swap-back since the start.
        for (const int32_t k : results[i]) {
            // The target list may have become shorter since the search started.
            if (k < 0 || static_cast<size_t>(k) >= agressableCharacters_.size()) {
                continue;
            }
            Unit* target = agressableCharacters_[static_cast<size_t>(k)];
            state.MultipleTargets.push_back(target);
            shooter->PathfindingCooldownAt = FixMath::F64::MinValue;
            // Once per shooter: its removal from a target is the same however often it chose it.
            std::vector<Unit*>& chosenBy = aggressivePairs_.Item(target->GetInstanceID());
            if (std::find(chosenBy.begin(), chosenBy.end(), shooter) == chosenBy.end()) {
                chosenBy.push_back(shooter);
            }
        }
    }
}

// The debuff.

void UnitMultiShotDebuffSystem::MakeNotAvailableToTarget(const std::vector<Unit*>& units) {
    for (Unit* unit : units) {
        // Null entries and units that are not tracked are passed over. Only the mark is set here,
        // with no timer or modifier, so the unit stays out of searches until RemoveDebuff clears
        // it.
        if (const int32_t i = unit != nullptr ? TargetIndexOf(*unit) : -1; i != -1) {
            unitsUnderDebuff_[static_cast<size_t>(i)] = true;
        }
    }
}

bool UnitMultiShotDebuffSystem::IsDebuffApplied(Unit& unit) const {
    // A mark without the stat must not let a second debuff in: its timer or modifier counts too.
    return (debuffStat_ && unit.StatContainer.HasStat(*debuffStat_)) || debuffsTimers_.ContainsKey(&unit) ||
           unit.DamageModifiers.ContainsKey(DamageModifierId);
}

// Puts the debuff on an active unit and starts its timer. The mark, the modifier, the effects and
// the timer record belong together, and RemoveDebuff takes back all four.
void UnitMultiShotDebuffSystem::ApplyDebuff(Unit& unit, Unit& source, const AbilityMultiShotDebuffConfig& config) {
    if (!unit.IsActive()) {
        return;
    }
    // A debuff already running is ended first, so a second hit restarts the duration instead of
    // stacking the damage multiplier.
    if (IsDebuffApplied(unit)) {
        RemoveDebuff(unit, source, config);
    }
    // Must follow the removal above, which clears the mark.
    if (const int32_t i = TargetIndexOf(unit); i != -1) {
        unitsUnderDebuff_[static_cast<size_t>(i)] = true;
    }
    // One fixed key for every shooter, so a unit carries at most one such modifier.
    unit.DamageModifiers.Add(DamageModifierId,
                             multipliers_.Get(std::string(),
                                              ::Model::Configs::ConfigExtensions::DebuffDamageMultiplierF64(config)));
    effectService_->ApplyEffect(&source, &source, SourceEffectOf(config));
    effectService_->ApplyEffect(&unit, &source, TargetEffectOf(config));
    DebuffTimer timer{{}, &source, &config};
    // A unique number makes the id: with 7 it ends in _7. Killing by id then cannot hit the timer
    // of another debuff.
    const std::string_view id =
        timer.TimerId.Assign(DamageModifierId).Append("_").AppendNumber(timerService_->NewUniqueId()).View();
    debuffsTimers_.Add(&unit, timer);
    timerService_->RegisterDelayed(::Model::Configs::ConfigExtensions::DebuffDurationF64(config),
                                   [this, target = &unit, shooter = &source, row = &config] {
                                       // Running out takes the same path as an early removal.
                                       RemoveDebuff(*target, *shooter, *row);
                                   },
                                   id);
}

void UnitMultiShotDebuffSystem::RemoveDebuff(Unit& unit, Unit& source, const AbilityMultiShotDebuffConfig& config) {
    // With the mark gone, the next search may choose the unit again.
    if (const int32_t i = TargetIndexOf(unit); i != -1) {
        unitsUnderDebuff_[static_cast<size_t>(i)] = false;
    }
    TakeDebuffOff(unit, source, config);
    // There may be no record, for instance after the war ended; the modifier and effects have been
    // taken off above regardless.
    if (const DebuffTimer* timer = debuffsTimers_.ValueOrNull(&unit)) {
        // The id is read from the record in the table, so the kill comes before the entry is
        // removed.
        timerService_->Kill(timer->TimerId.View(), false);
        debuffsTimers_.Remove(&unit);
    }
}

// The part shared by RemoveDebuff and EndTrackedDebuff. The mark and the timer are left to the
// callers.
void UnitMultiShotDebuffSystem::TakeDebuffOff(Unit& unit, Unit& source, const AbilityMultiShotDebuffConfig& config) {
    unit.DamageModifiers.Remove(DamageModifierId);
    effectService_->RemoveEffect(&source, &source, SourceEffectOf(config));
    effectService_->RemoveEffect(&unit, &source, TargetEffectOf(config));
}

// Ends a debuff when the caller knows only the unit: shooter and row come from the record. Without
// a record nothing happens.
void UnitMultiShotDebuffSystem::EndTrackedDebuff(Unit& unit) {
    const DebuffTimer* timer = debuffsTimers_.ValueOrNull(&unit);
    if (timer == nullptr) {
        return;
    }
    timerService_->Kill(timer->TimerId.View(), false);
    // Both are taken out before the entry is removed, since the timer pointer refers into the
    // table.
    Unit& source = *timer->Source;
    const auto& config = *timer->Config;
    debuffsTimers_.Remove(&unit);
    TakeDebuffOff(unit, source, config);
}

// Events.

void UnitMultiShotDebuffSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (event.Unit != nullptr) {
        OnInitialized(*event.Unit);
    }
}
void UnitMultiShotDebuffSystem::OnUnitKilled(const EventUnitKilled& event) { OnDisposeUnit(*event.Unit); }
// A unit that was killed and is then disposed arrives twice; the second time it is in no list and
// nothing more changes.
void UnitMultiShotDebuffSystem::OnUnitDisposed(const EventUnitDisposed& event) { OnDisposeUnit(*event.Unit); }
void UnitMultiShotDebuffSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    UpdateGroup(*event.Target);
}

void UnitMultiShotDebuffSystem::OnStatChanged(const EventStatChanged& event) {
    if (unTargetableStat_ && event.Unit != nullptr && event.StatId == *unTargetableStat_) {
        // Having the stat makes the unit untargetable, so gaining it switches targeting off and
        // losing it switches targeting back on.
        SetTargetingEnabled(*event.Unit, !event.HasStat());
    }
}

void UnitMultiShotDebuffSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    // The debuffs stay on their units for the rest of the battle.
    for (const auto& entry : debuffsTimers_) {
        // A killed timer no longer calls RemoveDebuff, which would take the modifier and effects
        // off.
        timerService_->Kill(entry.second.TimerId.View(), false);
    }
    // With the records gone, disposing of such a unit takes no debuff off it, while
    // IsDebuffApplied still recognizes it by its modifier.
    debuffsTimers_.Clear();
}

}  // namespace Battle
