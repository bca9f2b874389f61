/*
 * Keeps two sets of parallel lists, heal candidates and healers, and gives each healer in need of
 * a target a wounded unit with the same group mask. Bus events add and remove units. Schedule
 * marks the healers in need, gathers the wounded and starts the job. Execute filters the wounded
 * per healer, Complete draws one, and ProcessJobResults hands it to the heal state and records the
 * pair. That record lets OnDisposed clear the target of healers that picked a departing unit.
 * Positions link all the lists, so parallel ones must change together.
 */
#include "battle/systems/UnitSupportSystem.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityAoeHealConfig.h"

namespace Battle {

namespace {

// Compares addresses without reading through them, so a pointer to a unit that has left can still
// be looked up. Gives -1 when the item is absent.
template <class T>
int32_t IndexOf(const std::vector<T*>& list, const T* item) {
    const auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int32_t>(at - list.begin());
}

}  // namespace

// Holds the addresses of the caller's lists, not copies, so each start sees their present content;
// the lists must outlive the job.
UnitSupportSystemFindAllyJob::UnitSupportSystemFindAllyJob(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                                                           const std::vector<int32_t>& charactersNeedHeal,
                                                           const std::vector<CharacterData>& characterDatas,
                                                           BattleRandom& rnd, IServiceLocator& locator)
    : Job(locator),
      unitSystem_(&unitSystem),
      npcDatas_(&npcDatas),
      charactersNeedHeal_(&charactersNeedHeal),
      characterDatas_(&characterDatas),
      rnd_(&rnd) {}

void UnitSupportSystemFindAllyJob::Start(int count) {
    count_ = count > 0 ? count : 0;
    // A healer that finds nobody keeps this -1, which ProcessJobResults skips.
    SupportTargets.assign(static_cast<size_t>(count_), -1);
    if (tempTargets_.size() < static_cast<size_t>(count_)) {
        tempTargets_.resize(static_cast<size_t>(count_));
    }
    // A healer's candidates are at most every heal candidate: room for all of them at once,
    // so a list does not grow one doubling at a time as the fight wears on.
    const size_t room = characterDatas_->size();
    // Clearing keeps the capacity. With 40 candidates and a list that holds 32, the reserve asks
    // for the larger of 40 and 64, so 64.
    for (auto& list : tempTargets_) {
        list.clear();
        if (list.capacity() < room) {
            list.reserve(std::max(room, 2 * list.capacity()));
        }
    }
    existingCharacters_ = &unitSystem_->existingCharacters;
    Job::Start(count);
}

// The index is checked against both ends before the read, so an id of -1 counts as not existing.
bool UnitSupportSystemFindAllyJob::Exists(int32_t characterIndex) const {
    return characterIndex >= 0 && static_cast<size_t>(characterIndex) < existingCharacters_->size() &&
           (*existingCharacters_)[static_cast<size_t>(characterIndex)];
}

// Returning early leaves the healer's list empty, so Complete makes no draw for it and its result
// stays -1.
void UnitSupportSystemFindAllyJob::Execute(int index) {
    const NPCData& healer = (*npcDatas_)[static_cast<size_t>(index)];
    if (!healer.needsTarget || !Exists(healer.characterIndex)) {
        return;
    }
    auto& candidates = tempTargets_[static_cast<size_t>(index)];
    const auto& needHeal = *charactersNeedHeal_;
    // From the last candidate down: draw r counts from the end. A wounded healer is its own
    // candidate.
    for (auto k = static_cast<int32_t>(needHeal.size()) - 1; k >= 0; --k) {
        // Two lookups: k is a place in the wounded list, whose value is a place in the candidate
        // records. With needHeal {1, 4, 6}, k = 2 reads record 6, and it is k, not 6, that is
        // stored.
        const CharacterData& data = (*characterDatas_)[static_cast<size_t>(needHeal[static_cast<size_t>(k)])];
        if (data.groupsMask == healer.groupsMask && Exists(data.characterIndex)) {
            candidates.push_back(k);
        }
    }
}

// Healers without candidates use up no random number. Changing which healers draw, or their order,
// changes what the later ones get from the same random sequence.
void UnitSupportSystemFindAllyJob::Complete() {
    Job::Complete();
    // The draws, one per healer with candidates, in healer order: never on a worker.
    for (int32_t q = 0; q < count_; ++q) {
        auto& candidates = tempTargets_[static_cast<size_t>(q)];
        if (candidates.empty()) {
            continue;
        }
        // With needHeal {1, 4, 6} and all three matching, the candidates are {2, 1, 0}; r = 0
        // picks k = 2, and the result is 6, a position in supportCharacters_.
        const int32_t r = rnd_->Range(0, static_cast<int32_t>(candidates.size()));
        SupportTargets[static_cast<size_t>(q)] =
            (*charactersNeedHeal_)[static_cast<size_t>(candidates[static_cast<size_t>(r)])];
        candidates.clear();
    }
    // A further Complete without a new Start then draws nothing and leaves the results as they
    // are.
    count_ = 0;
}

// Covers a system destroyed without Dispose; after Dispose the call does nothing.
UnitSupportSystem::~UnitSupportSystem() { Unsubscribe(); }

std::string_view UnitSupportSystem::GetSystemTypeName() const { return Ember::TypeName<UnitSupportSystem>(); }

void UnitSupportSystem::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>();
    characterSystem_ = locator.GetInstance<UnitSystem>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    log_ = locator.GetInstance<ILogger>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &UnitSupportSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitDisposed>(this, &UnitSupportSystem::OnUnitDisposed);
    bus_->Subscribe<EventUnitKilled>(this, &UnitSupportSystem::OnUnitKilled);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &UnitSupportSystem::OnUnitMindControlled);
    // Comes after the lookups, because CreateJob dereferences the unit system and the random
    // source.
    JobBaseSystem::Initialize(locator);
}

void UnitSupportSystem::Dispose() {
    JobBaseSystem::Dispose();
    Unsubscribe();
}

void UnitSupportSystem::Unsubscribe() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitCreated>(this, &UnitSupportSystem::OnUnitCreated);
        bus_->Unsubscribe<EventUnitDisposed>(this, &UnitSupportSystem::OnUnitDisposed);
        bus_->Unsubscribe<EventUnitKilled>(this, &UnitSupportSystem::OnUnitKilled);
        bus_->Unsubscribe<EventUnitStatusMindControl>(this, &UnitSupportSystem::OnUnitMindControlled);
        // Dropping the bus makes a repeated call harmless.
        bus_.reset();
    }
}

// Sums list sizes only, so a change of target or of health does not alter it.
int32_t UnitSupportSystem::GetSystemHashCode() {
    return static_cast<int32_t>(supportCharacters_.size() + npcs_.size() + npcStates_.size() + npcDatas_.size()) +
           supportPairs_.Count() + static_cast<int32_t>(characterDatas_.size());
}

// Player gets 1, Enemy 2, and the next new group 4. Places are never given up, so a group's mask
// stays the same for the life of the system. The 33rd group would wrap round to 1, the same mask
// as Player.
int32_t UnitSupportSystem::GetGroupsMask(CharacterGroup group) {
    const auto value = static_cast<int32_t>(group);
    auto at = std::find(characterGroups_.begin(), characterGroups_.end(), value);
    if (at == characterGroups_.end()) {
        characterGroups_.push_back(value);
        // push_back may move the storage, so the iterator is taken afresh.
        at = characterGroups_.end() - 1;
    }
    // A shift of 32 or more is undefined: the count wraps as the game's integers do.
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(at - characterGroups_.begin()) & 31u));
}

std::unique_ptr<UnitSupportSystem::FindAllyJob> UnitSupportSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<FindAllyJob>(*characterSystem_, npcDatas_, charactersNeedHeal_, characterDatas_,
                                         *battleRandom_, locator);
}

// Every unit becomes a heal candidate, and one with the area heal state becomes a healer too. Each
// part checks its own list, so a repeated call adds no second entry.
void UnitSupportSystem::OnInitialized(Unit& unit) {
    const int32_t mask = GetGroupsMask(unit.Group);
    if (IndexOf(supportCharacters_, &unit) < 0) {
        supportCharacters_.push_back(&unit);
        // Units not yet registered share one id: the first one's list is kept.
        if (!supportPairs_.ContainsKey(unit.GetInstanceID())) {
            supportPairs_.Add(unit.GetInstanceID(), {});
            supportPairs_.Item(unit.GetInstanceID()).reserve(healerRoom_);
        }
        // The unit is still listed after the error, but Exists rejects its id, so the search does
        // not offer it.
        if (unit.Id() == -1) {
            log_->LogError(Ember::Format("CharacterData.CharacterIndex of [{0}] cant be -1", unit.ToString()));
        }
        characterDatas_.emplace_back(unit.Id(), mask, true, 0, 0);
    }
    AttackMachineState* state =
        AbilityManager::GetAbilityState<::Model::Configs::AbilityAoeHealConfig, AoeDamageMachineState>(unit);
    if (state == nullptr || IndexOf(npcs_, &unit) >= 0) {
        return;
    }
    npcs_.push_back(&unit);
    npcStates_.push_back(state);
    // The flag is only a starting value; Schedule works it out again before each search.
    npcDatas_.emplace_back(false, unit.Id(), mask);
}

// Runs for both killed and disposed units. When both events come for one unit, the second finds
// nothing left to remove.
void UnitSupportSystem::OnDisposed(Unit& unit) {
    if (const int32_t p = IndexOf(supportCharacters_, &unit); p >= 0) {
        // The last element fills the gap: removing place 1 from {A, B, C, D} leaves {A, D, C}. The
        // same p must go to both lists, or units and records stop matching.
        ListExtensions::RemoveAtSwapBack(supportCharacters_, p);
        ListExtensions::RemoveAtSwapBack(characterDatas_, p);
    }
    if (const std::vector<Unit*>* healers = supportPairs_.ValueOrNull(unit.GetInstanceID())) {
        // Every healer that ever picked the unit, whether or not it is still its target; read in
        // place, as clearing a target leaves this table alone.
        for (Unit* healer : *healers) {
            // A recorded healer may have left since; it is then not found among the healers and is
            // skipped.
            if (const int32_t q = IndexOf(npcs_, healer); q >= 0 && npcStates_[static_cast<size_t>(q)] != nullptr) {
                npcStates_[static_cast<size_t>(q)]->SetTarget(nullptr);
            }
        }
        supportPairs_.Remove(unit.GetInstanceID());
    }
    if (const int32_t q = IndexOf(npcs_, &unit); q >= 0) {
        ListExtensions::RemoveAtSwapBack(npcs_, q);
        ListExtensions::RemoveAtSwapBack(npcDatas_, q);
        ListExtensions::RemoveAtSwapBack(npcStates_, q);
    }
}

bool UnitSupportSystem::Schedule() {
    if (npcs_.empty()) {
        return false;
    }
    for (size_t q = 0; q < npcs_.size(); ++q) {
        const AttackMachineState* state = npcStates_[q];
        const Unit* target = state != nullptr ? state->Target() : nullptr;
        // Null is tested first, as the other checks read the target. A target at full health also
        // sends the healer searching again.
        npcDatas_[q].needsTarget = target == nullptr || !target->IsActive() || target->IsMaxHeals();
    }
    charactersNeedHeal_.clear();
    for (size_t p = 0; p < supportCharacters_.size(); ++p) {
        if (!supportCharacters_[p]->IsMaxHeals()) {
            charactersNeedHeal_.push_back(static_cast<int32_t>(p));
        }
    }
    // Nobody to heal: no search, no draw, every healer keeps its target.
    if (charactersNeedHeal_.empty()) {
        return false;
    }
    // The job reads the lists in place, so the flags and wounded positions have to be complete
    // before this. Job index q is the healer's place in npcs_.
    GetJob().Start(static_cast<int>(npcs_.size()));
    return true;
}

void UnitSupportSystem::ProcessJobResults() {
    const auto& results = GetJob().SupportTargets;
    // Every target's list takes room for every healer once, before any picks it.
    if (npcs_.size() > healerRoom_) {
        healerRoom_ = npcs_.size();
        for (auto&& [id, healers] : supportPairs_) {
            healers.reserve(healerRoom_);
        }
    }
    // Units created or removed since the search may shift positions: stay within bounds.
    for (size_t q = 0; q < npcs_.size() && q < results.size(); ++q) {
        const int32_t t = results[q];
        // A healer with no result keeps the target it had, since SetTarget is not called.
        if (t == -1 || t < 0 || static_cast<size_t>(t) >= supportCharacters_.size()) {
            continue;
        }
        Unit* target = supportCharacters_[static_cast<size_t>(t)];
        if (npcStates_[q] != nullptr) {
            npcStates_[q]->SetTarget(target);
        }
        // The list can be missing when another unit with the same id was removed and took the
        // shared entry with it.
        if (!supportPairs_.ContainsKey(target->GetInstanceID())) {
            supportPairs_.Add(target->GetInstanceID(), {});
        }
        // Each healer once: clearing its target is the same however often it picked this one.
        std::vector<Unit*>& healers = supportPairs_.Item(target->GetInstanceID());
        if (std::find(healers.begin(), healers.end(), npcs_[q]) == healers.end()) {
            healers.push_back(npcs_[q]);
        }
    }
}

void UnitSupportSystem::OnUnitCreated(const EventUnitCreated& event) { OnInitialized(*event.Unit); }
void UnitSupportSystem::OnUnitDisposed(const EventUnitDisposed& event) { OnDisposed(*event.Unit); }
void UnitSupportSystem::OnUnitKilled(const EventUnitKilled& event) { OnDisposed(*event.Unit); }

void UnitSupportSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    // Joins its new side.
    OnDisposed(*event.Target);
    // OnInitialized passes over a unit that is still listed, so the removal must come first;
    // otherwise the unit would keep its old mask and be matched with its former side.
    OnInitialized(*event.Target);
}

}  // namespace Battle
