/*
 * Gives units that lack a live next target the nearest enemy, searched by a job over flat copies
 * of the unit data. Events keep two pairs of parallel lists, agressableCharacters with
 * characterDatas for targets and npcs with npcDatas for seekers; an index must mean the same unit
 * in both lists of a pair. Schedule refreshes the seekers and starts the job, Execute finds
 * candidates for one seeker, and ProcessJobResults decides and assigns. aggressivePairs maps a
 * target's instance id to the units sent after it, so their states can be cleared when it leaves.
 */
#include "battle/systems/TargetingSystemBase.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterEntries.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/StatAliasConfig.h"
#include "math/Fixed64.h"

namespace Battle {

namespace {
constexpr size_t AttackersReserved = 64;
}  // namespace

namespace {

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Returns -1 for an absent item, which the callers test before removing.
template <class T>
int32_t IndexIn(const std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

// Goes through unsigned so that the largest value wraps to the smallest instead of overflowing a
// signed integer, which is undefined.
int32_t Increment(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) + 1U); }

}  // namespace

// The job keeps pointers to the system's lists, not copies, so the lists must stay unchanged while
// it runs.
FindAgressiveJob::FindAgressiveJob(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                                   const std::vector<CharacterData>& characterDatas, IServiceLocator& locator)
    : Job(locator), npcDatas_(&npcDatas), characterDatas_(&characterDatas), unitSystem_(&unitSystem) {}

// Does the shared work once before the workers begin: it takes the registry's lists and filters
// the targets, so that Execute only walks units that exist and may be targeted.
void FindAgressiveJob::Start(int count) {
    positions = &unitSystem_->previousPositions;
    existingCharacters = &unitSystem_->existingCharacters;
    // Execute writes both entries of every index before anything else, so the entries left
    // from the last run are not reset here: on the battle thread that fill cost as much as
    // a cache miss per line, the workers having written them.
    const auto size = static_cast<size_t>(std::max(count, 0));
    // Half as much again for units that join later, so a summon does not grow the lists.
    if (agressiveTargets.capacity() < size) {
        // For 1000 seekers this reserves 1516 entries.
        agressiveTargets.reserve(size + size / 2 + 16);
        agressiveTargetsWithLimit.reserve(size + size / 2 + 16);
    }
    if (candidates_.capacity() < characterDatas_->size()) {
        candidates_.reserve(characterDatas_->size() + characterDatas_->size() / 2 + 16);
    }
    agressiveTargets.resize(size, UnitDistance::NoUnit);
    agressiveTargetsWithLimit.resize(size, UnitDistance::NoUnit);
    candidates_.clear();
    const std::vector<CharacterData>& targets = *characterDatas_;
    for (size_t k = 0; k < targets.size(); ++k) {
        const CharacterData& c = targets[k];
        // Two kinds of index meet here: characterIndex points into the unit registry, while k
        // points into characterDatas. The candidate stores k because filtering shifts its own
        // place in the list, and the results are read as target indices.
        const auto registryIndex = static_cast<size_t>(c.characterIndex);
        if (!c.canBeTargeted || !existingCharacters->at(registryIndex)) {
            continue;
        }
        const FixMath::F64Vec3& position = (*positions)[registryIndex];
        // Only the two ground coordinates are copied, raw. A limit of zero or less marks the
        // target as unlimited.
        candidates_.push_back({position.RawX, position.RawZ, c.groupsMask, static_cast<int32_t>(k),
                               c.maxAttackersCount >= 1});
    }
    // Comes last, since Execute reads the candidates prepared above.
    Job::Start(count);
}

// Handles one seeker. It reads shared data but writes only the two entries of its own index, which
// lets indices run in parallel without locks.
void FindAgressiveJob::Execute(int index) {
    auto i = static_cast<size_t>(index);
    agressiveTargets[i] = UnitDistance::NoUnit;
    agressiveTargetsWithLimit[i] = UnitDistance::NoUnit;
    const NPCData& npc = (*npcDatas_)[i];
    const auto attackerIndex = static_cast<size_t>(npc.characterIndex);
    // Leaves NoUnit in both entries, which later yields no assignment.
    if (!npc.needsTarget || !existingCharacters->at(attackerIndex)) {
        return;
    }
    const FixMath::F64Vec3 p = (*positions)[attackerIndex];
    // The nearest unlimited and the nearest limited target are kept apart because whether a
    // limited one still has room depends on the assignments made afterwards, in GetTargetId.
    UnitDistance regular = UnitDistance::NoUnit;
    UnitDistance limited = UnitDistance::NoUnit;
    int64_t bestRegular = FixMath::F64::MaxValue.Raw;
    int64_t bestLimited = FixMath::F64::MaxValue.Raw;
    // Candidates are in target order, so strict comparisons leave ties to the lower index.
    for (const Candidate& c : candidates_) {
        // The seeker's mask holds the group opposite to its own, so a shared bit means an enemy.
        if ((npc.groupsMask & c.groupsMask) == 0) {
            continue;
        }
        // The squared ground distance: the height is set to 0, so its square adds nothing.
        const int64_t dx = FixMath::Fixed64::Wrap(static_cast<uint64_t>(p.RawX) - static_cast<uint64_t>(c.x));
        const int64_t dz = FixMath::Fixed64::Wrap(static_cast<uint64_t>(p.RawZ) - static_cast<uint64_t>(c.z));
        // Offsets of 3 and 4 give 25. The root is never taken, since the distances are only
        // compared. The unsigned sums wrap on overflow instead of being undefined.
        const int64_t d = FixMath::Fixed64::Wrap(static_cast<uint64_t>(FixMath::Fixed64::Mul(dx, dx)) +
                                                 static_cast<uint64_t>(FixMath::Fixed64::Mul(dz, dz)));
        if (!c.limited) {
            if (d < bestRegular) {
                regular = {c.index, FixMath::F64::FromRaw(d)};
                bestRegular = d;
            }
        } else if (d < bestLimited) {
            limited = {c.index, FixMath::F64::FromRaw(d)};
            bestLimited = d;
        }
    }
    agressiveTargets[i] = regular;
    agressiveTargetsWithLimit[i] = limited;
}

void TargetingSystemBase::Initialize(IServiceLocator& locator) {
    // The order fixes the mask bits: Player at position 0 gets 1, Enemy at position 1 gets 2, and
    // a further group takes the next free bit in GetGroupsMask.
    characterGroups = {static_cast<int32_t>(CharacterGroup::Player), static_cast<int32_t>(CharacterGroup::Enemy)};
    disposedUnits_.reserve(32);
    npcsNeedInvalidation_.reserve(32);
    characterDatas.clear();
    npcDatas.clear();
    const auto* alias = locator.GetInstance<::Model::Configs::IConfigManager>()->StatAlias();
    // Without the alias row there is no such stat, and OnStatChanged then ignores every change.
    unTargetableStat_ = alias != nullptr ? alias->UnTargetable() : std::nullopt;
    unitSystem_ = locator.GetInstance<UnitSystem>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    battlefieldService_ = locator.GetInstance<BattlefieldService>();
    // Runs after the services are set because CreateJob dereferences unitSystem_.
    JobBaseSystem::Initialize(locator);
}

void TargetingSystemBase::Dispose() {
    // Comes first so that no unit event reaches the system while the base is being torn down.
    Unsubscribe();
    JobBaseSystem::Dispose();
}

int32_t TargetingSystemBase::GetSystemHashCode() {
    // Summed as unsigned, so a large total wraps instead of overflowing.
    uint32_t sum = static_cast<uint32_t>(npcs.size()) + static_cast<uint32_t>(npcsNeedInvalidation_.size()) +
                   static_cast<uint32_t>(agressableCharacters.size()) + static_cast<uint32_t>(aggressivePairs.Count());
    return static_cast<int32_t>(sum);
}

std::unique_ptr<FindAgressiveJob> TargetingSystemBase::CreateJob(IServiceLocator& locator) {
    return std::make_unique<FindAgressiveJob>(*unitSystem_, npcDatas, characterDatas, locator);
}

// Not called by Initialize here; the derived class calls it once the bus is set. Each event added
// needs its line in Unsubscribe too.
void TargetingSystemBase::Subscribe() {
    bus_->Subscribe<EventUnitCreated>(this, &TargetingSystemBase::OnUnitCreated);
    bus_->Subscribe<EventUnitKilled>(this, &TargetingSystemBase::OnUnitKilled);
    bus_->Subscribe<EventUnitDisposed>(this, &TargetingSystemBase::OnUnitDisposed);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &TargetingSystemBase::OnUnitMindControlled);
    bus_->Subscribe<EventStatChanged>(this, &TargetingSystemBase::OnStatChanged);
    bus_->Subscribe<EventAbilityRebirth>(this, &TargetingSystemBase::OnRegenerationAbility);
}

void TargetingSystemBase::Unsubscribe() {
    // The bus is still null if the system is disposed without having been initialized.
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &TargetingSystemBase::OnUnitCreated);
    bus_->Unsubscribe<EventUnitKilled>(this, &TargetingSystemBase::OnUnitKilled);
    bus_->Unsubscribe<EventUnitDisposed>(this, &TargetingSystemBase::OnUnitDisposed);
    bus_->Unsubscribe<EventUnitStatusMindControl>(this, &TargetingSystemBase::OnUnitMindControlled);
    bus_->Unsubscribe<EventStatChanged>(this, &TargetingSystemBase::OnStatChanged);
    bus_->Unsubscribe<EventAbilityRebirth>(this, &TargetingSystemBase::OnRegenerationAbility);
}

// Looks at the next target, not the current one, so a unit in mid-swing can already be looking for
// its next victim. An inactive next target counts as none, and a unit without a default attack
// always searches.
bool TargetingSystemBase::NeedsTarget(const Unit& unit) {
    const AttackMachineState* state = unit.DefaultAttackState.get();
    if (state == nullptr) {
        return true;
    }
    const Unit* next = state->NextTarget();
    return next == nullptr || !next->IsActive();
}

void TargetingSystemBase::InitializeUnit(Unit& unit, bool isCanBeTargeted) {
    // Growing the lists could move the storage the workers are reading, so a running job is
    // refused here and in DisposeUnit.
    ThrowIfRunning();
    if (!Holds(agressableCharacters, &unit)) {
        const int32_t key = unit.GetInstanceID();
        // Checked before anything changes, so a refused unit leaves the lists in step.
        if (aggressivePairs.ContainsKey(key)) {
            throw Ember::ArgumentException(Ember::Format("User with id {0} already registered", key));
        }
        // No stats means a limit of zero, which the job treats as unlimited.
        const int32_t maxAttackers = unit.Stats ? unit.Stats->MaxAttackers() : 0;
        agressableCharacters.push_back(&unit);
        aggressivePairs.Add(key, {});
        // Room for the crowd of attackers up front: a list only grows (each distinct attacker
        // stays on it), and in a battle of a thousand units many targets pass 16 attackers.
        aggressivePairs.Item(key).reserve(AttackersReserved);
        // The unit's id is stored as characterIndex, which the job uses to index the registry's
        // positions.
        characterDatas.emplace_back(unit.Id(), GetGroupsMask(unit.Group), isCanBeTargeted, 0, maxAttackers);
    }
    npcs.push_back(&unit);
    // The mask is that of the opposing group: a Player unit is a target with mask 1 and a seeker
    // with mask 2.
    npcDatas.emplace_back(NeedsTarget(unit), unit.Id(), GetGroupsMask(Invert(unit.Group)));
}

// Takes the unit out of both pairs of lists and out of its attackers' next targets. Each part
// checks for presence first, so a unit that is killed and then disposed passes through twice
// without harm.
void TargetingSystemBase::DisposeUnit(Unit& unit) {
    ThrowIfRunning();
    const int32_t i = IndexIn(agressableCharacters, &unit);
    if (i != -1) {
        // Remembers the index for results computed before the removal. With five targets, removing
        // index 1 moves the last one from 4 to 1: an old result of 1 would now hit the wrong unit
        // and is skipped, and a result of 4 falls outside the list.
        if (std::find(disposedUnits_.begin(), disposedUnits_.end(), i) == disposedUnits_.end()) {
            disposedUnits_.push_back(i);
        }
        // Both lists get the same swap, otherwise their indices would no longer match.
        ListExtensions::RemoveAtSwapBack(agressableCharacters, i);
        ListExtensions::RemoveAtSwapBack(characterDatas, i);
    }
    const int32_t key = unit.GetInstanceID();
    if (aggressivePairs.ContainsKey(key)) {
        // Only next targets: a swing under way keeps its current target.
        for (Unit* attacker : aggressivePairs.Item(key)) {
            if (attacker->DefaultAttackState && attacker->DefaultAttackState->NextTarget() == &unit) {
                attacker->DefaultAttackState->SetNextTarget(nullptr);
            }
            for (const auto& entry : attacker->SpecialAttackStateMachines) {
                AttackMachineState& state = *entry.second;
                // Special attacks that choose their own target are left alone, just as
                // SetTargetForUnit leaves them alone.
                if (state.UseDefaultTarget && state.NextTarget() == &unit) {
                    state.SetNextTarget(nullptr);
                }
            }
        }
        // Only after the loop, which walks the list stored under this key.
        aggressivePairs.Remove(key);
    }
    const int32_t j = IndexIn(npcs, &unit);
    if (j != -1) {
        ListExtensions::RemoveAtSwapBack(npcs, j);
        ListExtensions::RemoveAtSwapBack(npcDatas, j);
    }
}

bool TargetingSystemBase::Schedule() {
    const Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    if (battlefield == nullptr || !battlefield->IsActive()) {
        return false;
    }
    // Both lists describe one run of the job. They are emptied here, so removals between the start
    // and the processing of the results stay recorded.
    npcsNeedInvalidation_.clear();
    disposedUnits_.clear();
    const std::vector<Unit*>& teleported = unitSystem_->charactersNeedInvalidation;
    for (size_t i = 0; i < npcs.size(); ++i) {
        // Refreshed for each run, because targets die or change without an update to this flag.
        npcDatas[i].needsTarget = NeedsTarget(*npcs[i]);
        // Moved after the registry took its positions: the job sees where it was.
        if (Holds(teleported, npcs[i])) {
            npcsNeedInvalidation_.push_back(npcs[i]);
        }
    }
    GetJob().Start(static_cast<int>(npcDatas.size()));
    return true;
}

// Chooses between the two finds of a seeker. With an unlimited target at 25 and a limited one at
// 16, the limited one wins at 2 of 3 attackers and loses at 3 of 3. Equal distances also favour
// the limited one while it has room. An index at or beyond the count comes from a list that has
// shrunk since the job and is treated as missing.
int32_t TargetingSystemBase::GetTargetId(UnitDistance regularTarget, UnitDistance targetWithLimit) const {
    const auto count = static_cast<int32_t>(characterDatas.size());
    if (targetWithLimit.CharacterIndex == -1 || targetWithLimit.CharacterIndex >= count) {
        return regularTarget.CharacterIndex;
    }
    if (regularTarget.CharacterIndex == -1 || regularTarget.CharacterIndex >= count) {
        // With no unlimited target to fall back on, the limited one is taken even when it is full.
        // If both are missing the result can be -1 or out of range, which ProcessJobResults
        // checks.
        return targetWithLimit.CharacterIndex;
    }
    if (regularTarget.Distance < targetWithLimit.Distance) {
        return regularTarget.CharacterIndex;
    }
    const CharacterData& limited = characterDatas[static_cast<size_t>(targetWithLimit.CharacterIndex)];
    return limited.attackersCount < limited.maxAttackersCount ? targetWithLimit.CharacterIndex
                                                              : regularTarget.CharacterIndex;
}

void TargetingSystemBase::ProcessJobResults() {
    FindAgressiveJob& job = GetJob();
    // Units that joined after the start have no result yet and wait for the next run.
    const size_t results = job.agressiveTargets.size();
    for (size_t i = 0; i < npcs.size() && i < results; ++i) {
        Unit* unit = npcs[i];
        // Its result was worked out from the place it had before the teleport, so it is dropped.
        if (Holds(npcsNeedInvalidation_, unit)) {
            continue;
        }
        const int32_t k = GetTargetId(job.agressiveTargets[i], job.agressiveTargetsWithLimit[i]);
        if (k >= 0 && std::find(disposedUnits_.begin(), disposedUnits_.end(), k) == disposedUnits_.end() && static_cast<size_t>(k) < agressableCharacters.size()) {
            CharacterData& data = characterDatas[static_cast<size_t>(k)];
            // Targeting may have been switched off after the job took its candidates. The skip
            // also passes over the boss step below.
            if (!data.canBeTargeted) {
                continue;
            }
            Unit* target = agressableCharacters[static_cast<size_t>(k)];
            // Sets the next target only, so a swing under way keeps its current one.
            SetTargetForUnit(*unit, target, false, true);
            // The list exists for every unit in agressableCharacters, because InitializeUnit adds
            // both and DisposeUnit removes both.
            std::vector<Unit*>& attackers = aggressivePairs.Item(target->GetInstanceID());
            if (!Holds(attackers, unit)) {
                attackers.push_back(unit);
            }
            // Raised within the loop, so earlier seekers take the free places and later ones see
            // the limit reached. It counts assignments, repeated ones included, and does not drop
            // when an attacker leaves.
            data.attackersCount = Increment(data.attackersCount);
        }
        if (unit->IsBoss()) {
            // A boss's abilities always have someone to aim at.
            bool looked = false;
            // The search runs at most once per boss, and only if some ability lacks a next target;
            // the flag tells a search that found nobody from one not yet made.
            Unit* first = nullptr;
            for (const auto& entry : unit->SpecialAttackStateMachines) {
                AttackMachineState& state = *entry.second;
                if (state.NextTarget() != nullptr) {
                    continue;
                }
                if (!looked) {
                    first = GetFirstGroupUnit(Invert(unit->Group));
                    looked = true;
                }
                state.SetNextTarget(first);
            }
        }
    }
}

// The flags choose which of the two targets is written, and a null target clears it. Special
// attacks are included only if they follow the default target.
void TargetingSystemBase::SetTargetForUnit(Unit& unit, Unit* target, bool isSetTarget, bool isSetNextTarget) {
    auto apply = [&](AttackMachineState& state) {
        if (isSetNextTarget) {
            state.SetNextTarget(target);
        }
        if (isSetTarget) {
            state.SetTarget(target);
        }
    };
    if (unit.DefaultAttackState) {
        apply(*unit.DefaultAttackState);
    }
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        if (entry.second->UseDefaultTarget) {
            apply(*entry.second);
        }
    }
}

void TargetingSystemBase::SetNextTargetForState(AttackMachineState& state, Unit* target) {
    if (target == nullptr) {
        throw Ember::ArgumentNullException("target");
    }
    // Looked up before the state is changed, so a failed lookup leaves the state as it was. Unlike
    // an assignment from the job, this one does not raise attackersCount.
    std::vector<Unit*>& attackers = aggressivePairs.Item(target->GetInstanceID());
    state.SetNextTarget(target);
    if (!Holds(attackers, &state.Owner())) {
        attackers.push_back(&state.Owner());
    }
}

// First means first in list order, not nearest, and the order shifts as removals move the last
// unit into a gap.
Unit* TargetingSystemBase::GetFirstGroupUnit(CharacterGroup group) const {
    for (Unit* unit : npcs) {
        if (unit->Group == group) {
            return unit;
        }
    }
    return nullptr;
}

// Groups are only appended while the system runs, so masks already handed out keep their meaning.
// A third group lands at position 2 and gets mask 4; a 33rd, at position 32, would share the bit
// of the first.
int32_t TargetingSystemBase::GetGroupsMask(CharacterGroup group) {
    const auto value = static_cast<int32_t>(group);
    auto it = std::find(characterGroups.begin(), characterGroups.end(), value);
    size_t position = static_cast<size_t>(it - characterGroups.begin());
    if (it == characterGroups.end()) {
        characterGroups.push_back(value);
        position = characterGroups.size() - 1;
    }
    // A shift of 32 or more is undefined: the count wraps as a 32-bit shift count does.
    return static_cast<int32_t>(1U << (position & 31U));
}

void TargetingSystemBase::SetTargetingEnabled(Unit& unit, bool enabled) {
    const int32_t a = unitSystem_->characters.IndexOf(&unit);
    if (CharacterData* data = EntryOfCharacter(characterDatas, a)) {
        // The attacker limit goes too: from now on the unit is a target without limit.
        *data = CharacterData(a, data->groupsMask, enabled, 0, 0);
    }
    if (!enabled) {
        // Switching off has to drop present attackers as well, since the flag only affects later
        // searches. Switching on needs nothing more: the next run sees the unit again.
        ResetAggressorsForUnit(unit);
    }
}

// Goes further than DisposeUnit by clearing current targets too, so attackers let go at once.
void TargetingSystemBase::ResetAggressorsForUnit(Unit& unit) {
    const int32_t key = unit.GetInstanceID();
    if (!aggressivePairs.ContainsKey(key)) {
        return;
    }
    std::vector<Unit*>& attackers = aggressivePairs.Item(key);
    auto drop = [&unit](AttackMachineState& state) {
        if (state.NextTarget() == &unit) {
            state.SetNextTarget(nullptr);
        }
        if (state.Target() == &unit) {
            state.SetTarget(nullptr);
        }
    };
    for (Unit* attacker : attackers) {
        if (attacker->DefaultAttackState) {
            drop(*attacker->DefaultAttackState);
        }
        for (const auto& entry : attacker->SpecialAttackStateMachines) {
            if (entry.second->UseDefaultTarget) {
                drop(*entry.second);
            }
        }
    }
    // The list is emptied but its key stays: the unit is still registered, and later assignments
    // look the list up.
    attackers.clear();
}

void TargetingSystemBase::UpdateGroup(Unit& unit) {
    // The old targets may now be allies, and so may the attackers, so both directions are cut
    // before the masks change.
    SetTargetForUnit(unit, nullptr, true, true);
    ResetAggressorsForUnit(unit);
    const int32_t a = unitSystem_->characters.IndexOf(&unit);
    if (CharacterData* data = EntryOfCharacter(characterDatas, a)) {
        data->groupsMask = GetGroupsMask(unit.Group);
        // The attackers have just been dropped, so a limited target starts again with all its
        // places free.
        data->attackersCount = 0;
    }
    if (NPCData* data = EntryOfCharacter(npcDatas, a)) {
        // The seeker's mask has to change together with the target's, or the unit would go on
        // hunting its new allies.
        data->groupsMask = GetGroupsMask(Invert(unit.Group));
    }
}

void TargetingSystemBase::OnUnitCreated(const EventUnitCreated& event) { InitializeUnit(*event.Unit, true); }
void TargetingSystemBase::OnUnitKilled(const EventUnitKilled& event) { DisposeUnit(*event.Unit); }
void TargetingSystemBase::OnUnitDisposed(const EventUnitDisposed& event) { DisposeUnit(*event.Unit); }
void TargetingSystemBase::OnUnitMindControlled(const EventUnitStatusMindControl& event) { UpdateGroup(*event.Target); }

void TargetingSystemBase::OnStatChanged(const EventStatChanged& event) {
    // Gaining the stat makes the unit untargetable, hence the negation.
    if (unTargetableStat_ && event.StatId == *unTargetableStat_) {
        SetTargetingEnabled(*event.Unit, !event.HasStat());
    }
}

void TargetingSystemBase::OnRegenerationAbility(const EventAbilityRebirth& event) {
    // The unit cannot be targeted while the rebirth is enabled and returns as a target when it
    // ends.
    SetTargetingEnabled(*event.Unit, !event.IsEnabled);
}

}  // namespace Battle
