/*
 * Runs timed expeditions: draws the daily offers, sends a hero on a task, pays when the run is
 * collected and raises the global level. InitializeNewExpeditions draws a new set at each reset;
 * GenerateGetExpeditions then turns the saved lists into the listing of what can be shown, one
 * expedition per map slot. CreateExpedition stores a run with its end time, and
 * TryCompleteExpedition removes it, adds progress and draws again if there is room. The methods
 * share the save data object fetched in Initialize, which must therefore run first. Lookups that
 * may fail are made ahead of the changes, so bad config data leaves the save consistent.
 */
#include "meta/modes/ExpeditionService.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionGlobalGoalConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionRarityDurationConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "config/economy/ExpeditionTaskSetConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/ExpeditionSaveData.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Model::Configs::ExpeditionConfig;
using Model::Configs::ExpeditionGlobalLevelConfig;
using Model::Configs::ExpeditionTaskConfig;
using Model::Configs::HeroConfig;
using SaveData::Expeditions::ActiveTaskPtr;
using SaveData::Expeditions::CompletedTaskPtr;
using SaveData::Expeditions::ExpeditionSaveDataActiveTask;
using SaveData::Expeditions::ExpeditionSaveDataCompletedTask;

namespace {

using Slot = std::optional<std::string>;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Removes one equal element and tells whether there was one. For lists of shared pointers,
// equality means the same object, not the same contents. TryCompleteExpedition relies on the
// result to recognise a run carried over from the day before.
template <class T>
bool RemoveFirst(std::vector<T>& items, const T& item) {
    const auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end())
        return false;
    items.erase(it);
    return true;
}

// A row without a faction belongs to none, not even to an empty faction name.
bool OfFaction(const ExpeditionConfig& row, const std::string& faction) {
    return row.FactionId().has_value() && *row.FactionId() == faction;
}

// Returns a reference into the argument, so the optional must outlive the result. A missing key
// maps to one static empty string, which is valid for the whole run.
const std::string& KeyOf(const std::optional<std::string>& key) {
    static const std::string empty;
    return key ? *key : empty;
}

// A missing table and a missing key both give null; each caller decides whether that is an error.
template <class Row>
Row* FindRow(const Model::Configs::ConfigTable<Row>* table, const std::string& key) {
    if (table == nullptr)
        return nullptr;
    Row* row = nullptr;
    return table->TryGetValue(key, row) ? row : nullptr;
}

// The first completed-task entry of an expedition.
std::vector<CompletedTaskPtr>::iterator FindCompleted(std::vector<CompletedTaskPtr>& entries,
                                                      const std::string& id) {
    // Entries without an expedition id are skipped before the comparison, and the end iterator
    // means that nothing matched.
    return std::find_if(entries.begin(), entries.end(),
                        [&](const CompletedTaskPtr& e) { return e->ExpeditionId && *e->ExpeditionId == id; });
}

}  // namespace

// One token is created on first use and shared by all callers, so every expedition payment carries
// the same placement.
const Core::PlacementTokenPtr& ExpeditionService::ExpeditionsRewardPlacement() {
    static const Core::PlacementTokenPtr placement = std::make_shared<const Core::PlacementToken>();
    return placement;
}

// Stands in for an absent list where a reference is needed; being static, it can be passed on
// freely.
const ExpeditionService::IdList& ExpeditionService::EmptyList() {
    static const IdList empty;
    return empty;
}

// Unlike a lazy lookup, this fetches everything at once. The save pointer is borrowed from the
// provider's object, which must outlive the service.
void ExpeditionService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Expeditions::ExpeditionSaveData>();
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    random_ = Detail::Require<RandomManager>(serviceLocator);
    heroesManager_ = Detail::Require<HeroesManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    criteriaProcessor_ =
        Detail::Require<EventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>>(serviceLocator);
    // The logger is the one optional dependency: if it cannot be found, the pointer is null and
    // LogError does nothing.
    try {
        logger_ = serviceLocator.GetInstance<ILogger>();
    } catch (const Ember::Exception&) {
        logger_ = nullptr;
    }
}

void ExpeditionService::LogError(const std::string& message) const {
    if (logger_ == nullptr)
        return;
    // Whatever the logger throws is swallowed, so that a failed log line cannot interrupt the
    // daily reset that reports through it.
    try {
        logger_->LogError(message);
    } catch (...) {
    }
}

bool ExpeditionService::IsAvailable() const {
    const Model::Configs::AliasConfig* alias = configManager_->Alias();
    const Model::Configs::ContentConfig* content =
        alias != nullptr ? alias->ContentExpeditionIdRef() : nullptr;
    return content != nullptr && contentManager_->IsUnlocked(*content);
}

const ExpeditionGlobalLevelConfig& ExpeditionService::GetCurrentGlobalLevel() const {
    return GetGlobalLevel(saveData_->CurrentGlobalLevel);
}

// Searches by the Level value in the rows, not by table key. A level without a row throws, and
// that is the error FindDrawGap turns into a message.
const ExpeditionGlobalLevelConfig& ExpeditionService::GetGlobalLevel(int32_t level) const {
    if (const auto* table = configManager_->ExpeditionGlobalLevelTable()) {
        for (auto&& entry : *table) {
            if (entry.second->Level() == level)
                return *entry.second;
        }
    }
    throw Ember::GameDesignException(
        Ember::Format("No global progress level of expeditions (level: [ {0} ]", level));
}

// Null means that the highest level has been reached or that there are no levels at all. A hole
// below the highest level is a data error instead: with levels 1, 2 and 4 and the current level 2,
// the lookup of level 3 throws.
const ExpeditionGlobalLevelConfig* ExpeditionService::GetNextGlobalLevel() const {
    const auto* table = configManager_->ExpeditionGlobalLevelTable();
    if (table == nullptr || table->Count() == 0)
        return nullptr;
    int32_t highest = INT32_MIN;
    for (auto&& entry : *table)
        highest = std::max(highest, entry.second->Level());
    // Widened to 64 bits so that adding 1 to the largest 32-bit level does not overflow.
    const int64_t next = static_cast<int64_t>(saveData_->CurrentGlobalLevel) + 1;
    if (highest < next)
        return nullptr;
    return &GetGlobalLevel(static_cast<int32_t>(next));
}

const ExpeditionConfig* ExpeditionService::FindExpedition(const std::string& id) const {
    return FindRow(configManager_->ExpeditionTable(), id);
}

// The throwing counterpart of FindExpedition, for ids that come from the save and are expected to
// have a row.
const ExpeditionConfig& ExpeditionService::GetExpeditionConfig(const std::string& id) const {
    const ExpeditionConfig* row = FindExpedition(id);
    if (row == nullptr)
        throw Ember::GameDesignException("No expedition with id [ " + id + " ] found");
    return *row;
}

int64_t ExpeditionService::GetResetTs() const {
    return saveData_->ResetTs;
}
bool ExpeditionService::IsResetToday() const {
    return saveData_->IsResetTodayFlag;
}
// Clears the flag that InitializeNewExpeditions sets after a successful draw; it stays down until
// the next one.
void ExpeditionService::MarkResetTodayViewed() {
    saveData_->IsResetTodayFlag = false;
}
// The bound is inclusive: a timestamp equal to the stored reset time already counts as a new day.
bool ExpeditionService::IsResetTime(int64_t timestamp) const {
    return timestamp >= saveData_->ResetTs;
}
bool ExpeditionService::IsNewDay(int64_t timestamp) {
    return IsResetTime(timestamp);
}

void ExpeditionService::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // The reset reads its times from the command clock, so the timestamp passed in has no effect
    // on the result.
    InitializeNewExpeditions();
}

// Rehearses the lookups that CreateExpeditions makes for the level and the given ids, and returns
// the error text instead of throwing. Callers use it before they change the save, because a throw
// in the middle of a draw would leave it half updated. The completed list is a parameter since the
// reset empties it before drawing while a collection does not.
std::optional<std::string> ExpeditionService::FindDrawGap(const IdList& previousExpeditions,
                                                          const IdList& previousExpeditionsOfDay,
                                                          const IdList& completed) const {
    try {
        (void)GetCurrentGlobalLevel();
        for (const IdList* ids : {&previousExpeditions, &previousExpeditionsOfDay, &completed}) {
            for (const std::string& id : *ids)
                (void)GetExpeditionConfig(id);
        }
    } catch (const Ember::GameDesignException& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// The daily reset. Runs still under way are carried over: their ids are remembered as belonging to
// the previous day, and they stay in the offers so that their heroes can still be collected.
void ExpeditionService::InitializeNewExpeditions() {
    IdList carried;
    for (const ActiveTaskPtr& active : saveData_->ActiveExpeditions)
        carried.push_back(KeyOf(active->ExpeditionId));

    // Stored before the data check, so a skipped draw still moves the reset time on.
    saveData_->ResetTs = commandTime_->DayStartAt(1);
    // The reset clears the completed list before it draws.
    const std::optional<std::string> gap = FindDrawGap(EmptyList(), carried, EmptyList());
    if (gap) {
        // A data gap would fail every later new-day command: the offers stay as they were.
        LogError("Expeditions were not drawn: " + *gap);
        return;
    }

    saveData_->IsResetTodayFlag = true;
    // These lists must be empty before the draw, because CreateExpeditions subtracts completed
    // expeditions from what each faction may offer. Left in place, yesterday's completions would
    // shrink today's offers.
    saveData_->CompletedExpeditions.clear();
    saveData_->CompletedTasksOfExpeditions.clear();
    saveData_->CurrentExpeditions.clear();
    saveData_->ActiveExpeditionsOfPreviousDay = carried;
    auto [offers, reserve] = CreateExpeditions(EmptyList(), carried);
    saveData_->CurrentExpeditions = std::move(offers);
    saveData_->CurrentExpeditionsCrunchList = std::move(reserve);
    // Published last, when the new offers and the reserve are both in the save for subscribers to
    // read.
    bus_->Publish(EventExpeditionsUpdated::Instance());
}

// Draws the missing offers of each faction and returns them with the reserve list. Kept ids are
// offers that stay from today, carried ids are runs from the day before. Each turn picks at random
// from the best group that has members: a free slot first, then a slot shared with a kept or
// carried expedition, then a carried expedition for the reserve, and finally whatever candidate is
// left.
std::pair<ExpeditionService::IdList, ExpeditionService::IdList> ExpeditionService::CreateExpeditions(
    const IdList& previousExpeditions, const IdList& previousExpeditionsOfDay) {
    const ExpeditionGlobalLevelConfig& level = GetCurrentGlobalLevel();
    const auto* table = configManager_->ExpeditionTable();

    // Slots are optional values, and two empty ones compare equal, so expeditions without a slot
    // compete as if they shared one.
    std::vector<Slot> occupied;
    for (const IdList* ids : {&previousExpeditions, &previousExpeditionsOfDay}) {
        for (const std::string& id : *ids)
            occupied.push_back(GetExpeditionConfig(id).MapSlotId());
    }
    // A copy taken before the draw: occupied grows with new picks, while this list shrinks. Each
    // entry allows one more expedition to be lined up behind a kept or carried one.
    std::vector<Slot> prevDaySlots = occupied;
    const auto has = [](const std::vector<Slot>& slots, const Slot& slot) {
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    };
    // The list must not be empty, and the upper bound passed to Range is the list size, so the
    // result has to stay below it to be a usable index.
    const auto draw = [this](std::vector<const ExpeditionConfig*>& from) {
        return from[static_cast<size_t>(random_->Range(0, static_cast<int32_t>(from.size())))];
    };

    IdList offers;
    IdList reserve;
    for (auto&& [faction, count] : level.ExpeditionAvailability()) {
        std::vector<const ExpeditionConfig*> candidates;
        std::vector<const ExpeditionConfig*> carriedRows;
        if (table != nullptr) {
            for (auto&& entry : *table) {
                const ExpeditionConfig* row = entry.second;
                if (!OfFaction(*row, faction))
                    continue;
                const bool kept = Contains(previousExpeditions, row->Key());
                const bool carried = Contains(previousExpeditionsOfDay, row->Key());
                // Kept and carried expeditions are never drawn as new offers, since both are
                // appended to the result at the end. Carried ones are set aside for the reserve.
                if (!kept && !carried)
                    candidates.push_back(row);
                if (carried)
                    carriedRows.push_back(row);
            }
        }
        // Offers kept and expeditions completed today both use up the faction's allowance, so
        // completing one does not bring a replacement. Carried runs are not counted and come on
        // top.
        int64_t keptAndDone = 0;
        for (const IdList* ids : {&previousExpeditions, static_cast<const IdList*>(&saveData_->CompletedExpeditions)}) {
            for (const std::string& id : *ids)
                keptAndDone += OfFaction(GetExpeditionConfig(id), faction) ? 1 : 0;
        }
        // With an allowance of 3, five candidates, one offer kept and one completed, min(5, 3) - 2
        // leaves one turn. The arithmetic is signed, so a surplus gives a negative number and the
        // loop is skipped.
        const int64_t turns =
            std::min(static_cast<int64_t>(candidates.size()), static_cast<int64_t>(count)) - keptAndDone;
        // Suppose a carried run holds slot s1 and there are two turns, with one candidate in s1
        // and one in s2. The first turn takes the s2 candidate because its slot is free; the
        // second takes the s1 candidate through the shared group and uses up the s1 entry.
        for (int64_t turn = 0; turn < turns; ++turn) {
            std::vector<const ExpeditionConfig*> free;
            for (const ExpeditionConfig* row : candidates) {
                if (!has(occupied, row->MapSlotId()))
                    free.push_back(row);
            }
            if (!free.empty()) {
                const ExpeditionConfig* picked = draw(free);
                offers.push_back(picked->Key());
                // Marks the slot as taken for the following turns and for the factions still to
                // come, since occupied is shared by the whole draw.
                occupied.push_back(picked->MapSlotId());
                RemoveFirst(candidates, picked);
                continue;
            }
            std::vector<const ExpeditionConfig*> shared;
            for (const ExpeditionConfig* row : candidates) {
                if (has(prevDaySlots, row->MapSlotId()))
                    shared.push_back(row);
            }
            if (!shared.empty()) {
                const ExpeditionConfig* picked = draw(shared);
                offers.push_back(picked->Key());
                // Using up the entry keeps a second candidate from being lined up behind the same
                // inherited slot in this group.
                RemoveFirst(prevDaySlots, picked->MapSlotId());
                RemoveFirst(candidates, picked);
                continue;
            }
            std::vector<const ExpeditionConfig*> spare;
            for (const ExpeditionConfig* row : carriedRows) {
                if (has(prevDaySlots, row->MapSlotId()))
                    spare.push_back(row);
            }
            // A carried expedition goes to the reserve so that it can be offered again after its
            // run is collected; GenerateGetExpeditions promotes it from there.
            if (!spare.empty()) {
                const ExpeditionConfig* picked = draw(spare);
                reserve.push_back(picked->Key());
                RemoveFirst(prevDaySlots, picked->MapSlotId());
                RemoveFirst(carriedRows, picked);
                continue;
            }
            // Its slot is taken: the listing shows it once the slot is free.
            const ExpeditionConfig* picked = draw(candidates);
            // The candidates cannot be empty here: there are at most as many turns as candidates,
            // and each turn removes no more than one.
            offers.push_back(picked->Key());
            RemoveFirst(candidates, picked);
        }
    }
    // New offers come first, then kept and carried ones. GenerateGetExpeditions walks the list in
    // this order, so the earlier id wins when two unstarted offers want the same slot.
    offers.insert(offers.end(), previousExpeditions.begin(), previousExpeditions.end());
    offers.insert(offers.end(), previousExpeditionsOfDay.begin(), previousExpeditionsOfDay.end());
    return {std::move(offers), std::move(reserve)};
}

void ExpeditionService::GenerateGetExpeditions() {
    // Built aside and committed at the end, so a data error changes nothing.
    const ExpeditionGlobalLevelConfig& level = GetCurrentGlobalLevel();
    // Running totals for the listing: how many expeditions each faction already shows, and which
    // slots are taken. Active runs are entered first, so they take precedence over unstarted
    // offers.
    std::unordered_map<std::string, int32_t> perFaction;
    std::vector<Slot> usedSlots;
    const auto used = [&](const Slot& slot) {
        return std::find(usedSlots.begin(), usedSlots.end(), slot) != usedSlots.end();
    };
    ListingMap listing;

    for (const ActiveTaskPtr& active : saveData_->ActiveExpeditions) {
        const std::string& id = KeyOf(active->ExpeditionId);
        // The listing maps an expedition to its end time; offers that have not been started get 0
        // below.
        listing.SetItem(id, active->EndTs);
        const ExpeditionConfig& row = GetExpeditionConfig(id);
        usedSlots.push_back(row.MapSlotId());
        perFaction[KeyOf(row.FactionId())] += 1;
    }
    for (const std::string& id : saveData_->CurrentExpeditions) {
        const ExpeditionConfig& row = GetExpeditionConfig(id);
        // The offer stays in the save and is just left out of this listing. Once the slot is free,
        // a later call can show it.
        if (used(row.MapSlotId()))
            continue;
        const std::string& faction = KeyOf(row.FactionId());
        int32_t allowed = 0;
        // A faction that the current level does not mention at all is treated as a data error,
        // while one whose allowance is used up merely hides the offer.
        if (!level.ExpeditionAvailability().TryGetValue(faction, allowed)) {
            throw Ember::KeyNotFoundException(
                Ember::Format("The expedition level {0} offers nothing of the faction \"{1}\" of \"{2}\"",
                              level.Level(), faction, id));
        }
        // Active runs count too: with an allowance of 2 and one run under way, one unstarted offer
        // of the faction is listed.
        if (perFaction[faction] < allowed) {
            listing.SetItem(id, 0);
            usedSlots.push_back(row.MapSlotId());
            perFaction[faction] += 1;
        }
    }
    // Promotions are collected first and applied after the loop, because removing ids from the
    // reserve while walking it would invalidate the iteration.
    IdList promoted;
    for (const std::string& id : saveData_->CurrentExpeditionsCrunchList) {
        // A reserve entry whose own run is still under way is already listed, so it waits until
        // the run has been collected.
        if (listing.ContainsKey(id))
            continue;
        const ExpeditionConfig& row = GetExpeditionConfig(id);
        if (used(row.MapSlotId()))
            continue;
        listing.SetItem(id, 0);
        usedSlots.push_back(row.MapSlotId());
        promoted.push_back(id);
    }

    // Turns shown reserve entries into regular offers. Their record of completed tasks is dropped,
    // so the expedition starts again with all its tasks open.
    for (const std::string& id : promoted) {
        saveData_->CurrentExpeditions.push_back(id);
        auto& completed = saveData_->CompletedTasksOfExpeditions;
        const auto entry = FindCompleted(completed, id);
        if (entry != completed.end())
            completed.erase(entry);
        RemoveFirst(saveData_->CurrentExpeditionsCrunchList, id);
    }
    // Replaces the old listing in one step, after every lookup that could throw.
    currentExpeditions_ = std::move(listing);
}

// A duration set for the hero's rarity replaces the original, it is not a reduction: with 3600
// seconds for the task and 1800 for the rarity, the run lasts 1800. A hero without a rarity, or
// one not in the map, takes the original time.
int64_t ExpeditionService::GetDurationByHero(int64_t originalDuration, const HeroConfig& hero,
                                             const RarityDurationMap& taskDurationRarity) const {
    const auto& rarity = hero.RarityId();
    if (rarity && taskDurationRarity.ContainsKey(*rarity))
        return taskDurationRarity.Item(*rarity).DurationSec();
    return originalDuration;
}

// Finished runs count until they are collected, since they leave the active list in
// TryCompleteExpedition and not when their time is up.
bool ExpeditionService::IsExpeditionLimitReached() const {
    return GetActiveExpeditionsCount() >= GetCurrentGlobalLevel().SimultaneousExpeditions();
}

int32_t ExpeditionService::GetActiveExpeditionsCount() const {
    return static_cast<int32_t>(saveData_->ActiveExpeditions.size());
}

bool ExpeditionService::IsExpeditionActive(const ExpeditionConfig& expedition) const {
    return std::any_of(
        saveData_->ActiveExpeditions.begin(), saveData_->ActiveExpeditions.end(),
        [&](const ActiveTaskPtr& a) { return a->ExpeditionId && *a->ExpeditionId == expedition.Key(); });
}

// A hero can be on one run at a time. When the hero is busy, the second value is the faction
// stored with that run; for an available hero it is empty.
std::pair<bool, std::optional<std::string>> ExpeditionService::IsHeroAvailable(const HeroConfig& hero) const {
    for (const ActiveTaskPtr& active : saveData_->ActiveExpeditions) {
        if (active->HeroId && *active->HeroId == hero.Key())
            return {false, active->FactionId};
    }
    return {true, std::nullopt};
}

// Looks at the heroes the player has found. The answer is false both when all of them are away and
// when there are none.
bool ExpeditionService::IsAnyHeroAvailable() const {
    for (const std::string& key : heroesManager_->GetFoundHeroesConfigs()) {
        const bool busy =
            std::any_of(saveData_->ActiveExpeditions.begin(), saveData_->ActiveExpeditions.end(),
                        [&](const ActiveTaskPtr& a) { return a->HeroId && *a->HeroId == key; });
        if (!busy)
            return true;
    }
    return false;
}

// Reads the record of partly completed expeditions. The record is removed together with the last
// task, so an expedition completed in full gives false here.
bool ExpeditionService::IsTaskOfExpeditionCompleted(const ExpeditionConfig& expedition,
                                                    const ExpeditionTaskConfig& task) const {
    auto& completed = saveData_->CompletedTasksOfExpeditions;
    const auto entry = FindCompleted(completed, expedition.Key());
    return entry != completed.end() && (*entry)->Has(task.Key());
}

// Null covers two cases: the expedition is not running, or the hero of its run has no config row.
const HeroConfig* ExpeditionService::GetHeroOfExpedition(const ExpeditionConfig& expedition) const {
    for (const ActiveTaskPtr& active : saveData_->ActiveExpeditions) {
        if (active->ExpeditionId && *active->ExpeditionId == expedition.Key()) {
            return FindRow(configManager_->HeroTable(), KeyOf(active->HeroId));
        }
    }
    return nullptr;
}

// Counts runs that are over but not yet collected; a run ending exactly at the given time is
// included.
int32_t ExpeditionService::GetCompletedExpeditionsCount(int64_t currentTimestamp) const {
    return static_cast<int32_t>(
        std::count_if(saveData_->ActiveExpeditions.begin(), saveData_->ActiveExpeditions.end(),
                      [&](const ActiveTaskPtr& a) { return a->EndTs <= currentTimestamp; }));
}

// Counts factions, not rewards: progress 7 with 3 required adds 1, although it would cover two
// rewards.
int32_t ExpeditionService::GetFactionRewardsCount() const {
    int32_t count = 0;
    if (const auto* table = configManager_->ExpeditionFactionTable()) {
        for (auto&& entry : *table)
            count += GetCurrentFactionProgress(*entry.second) >= entry.second->RewardRequired() ? 1 : 0;
    }
    return count;
}

int32_t ExpeditionService::GetCurrentFactionProgress(
    const Model::Configs::ExpeditionFactionConfig& faction) const {
    int32_t progress = 0;
    return saveData_->CurrentFactionProgress.TryGetValue(faction.Key(), progress) ? progress : 0;
}

// A goal without an entry has progress 0, which is also the state of all goals right after a level
// is gained.
int32_t ExpeditionService::GetCurrentProgressOfGoal(
    const Model::Configs::ExpeditionGlobalGoalConfig& goal) const {
    int32_t progress = 0;
    return saveData_->CurrentGoalProgress.TryGetValue(goal.Key(), progress) ? progress : 0;
}

// Starts a run. The keys are resolved to rows and every rule is checked before the save is
// touched, so a refused start leaves no trace.
void ExpeditionService::CreateExpedition(const std::string& selectedExpeditionKey,
                                         const std::string& selectedTaskKey,
                                         const std::string& selectedHeroKey) {
    const ExpeditionConfig* expedition = FindExpedition(selectedExpeditionKey);
    if (expedition == nullptr)
        throw Ember::GameLogicMetaException("Expedition is not found: " + selectedExpeditionKey);
    const ExpeditionTaskConfig* task = FindRow(configManager_->ExpeditionTaskTable(), selectedTaskKey);
    if (task == nullptr)
        throw Ember::GameLogicMetaException("Expedition task is not found: " + selectedTaskKey);
    const HeroConfig* hero = FindRow(configManager_->HeroTable(), selectedHeroKey);
    if (hero == nullptr)
        throw Ember::GameLogicMetaException("Hero is not found: " + selectedHeroKey);

    if (IsExpeditionActive(*expedition)) {
        throw Ember::GameLogicMetaException("Trying to start already started expedition " +
                                            selectedExpeditionKey);
    }
    if (IsExpeditionLimitReached()) {
        const ExpeditionGlobalLevelConfig& level = GetCurrentGlobalLevel();
        throw Ember::GameLogicMetaException(
            Ember::Format("Current active expeditions: {0}, max at level {1} is {2}",
                          GetActiveExpeditionsCount(), level.Level(), level.SimultaneousExpeditions()));
    }
    // A replayed journal is not trusted to send a free hero on one of the expedition's tasks.
    if (!IsHeroAvailable(*hero).first) {
        throw Ember::GameLogicMetaException("Hero is already on an expedition: " + selectedHeroKey);
    }
    const Model::Configs::ExpeditionTaskSetConfig* taskSet = expedition->ExpeditionTaskSetIdRef();
    // The task has to be in the expedition's own set; otherwise a valid key from another
    // expedition would be accepted.
    if (taskSet == nullptr || !Contains(taskSet->Tasks, selectedTaskKey)) {
        throw Ember::GameLogicMetaException("Expedition task " + selectedTaskKey +
                                            " is not a task of expedition " + selectedExpeditionKey);
    }

    // The end time is fixed at the start: at timestamp 1000, a run of 1800 seconds ends at 2800.
    // Later changes to the durations do not affect a run already stored.
    const int64_t endTs =
        commandTime_->Timestamp() + GetDurationByHero(task->DurationSec(), *hero, task->DurationRarity());
    saveData_->ActiveExpeditions.push_back(std::make_shared<ExpeditionSaveDataActiveTask>(
        selectedExpeditionKey, selectedTaskKey, selectedHeroKey, endTs));
    bus_->Publish(EventExpeditionStarted(expedition, hero, task));
}

// Collects a finished run in a fixed order: checks, payment, removal of the run, progress and
// level, task record, new draw, events. The draw depends on the steps before it, as it reads the
// level and both the current and the completed lists.
void ExpeditionService::TryCompleteExpedition(const std::string& expeditionKey) {
    const ExpeditionConfig* expedition = FindExpedition(expeditionKey);
    if (expedition == nullptr)
        throw Ember::GameLogicMetaException("Expedition is not found: " + expeditionKey);
    auto& actives = saveData_->ActiveExpeditions;
    const auto activeIt = std::find_if(actives.begin(), actives.end(), [&](const ActiveTaskPtr& a) {
        return a->ExpeditionId && *a->ExpeditionId == expeditionKey;
    });
    if (activeIt == actives.end()) {
        throw Ember::GameLogicMetaException("Active expedition is not presented: " + expeditionKey);
    }
    // A copy of the shared pointer keeps the run alive after it is erased from the list, which
    // also invalidates the iterator.
    const ActiveTaskPtr active = *activeIt;
    const int64_t now = commandTime_->Timestamp();
    // A run can be collected from the very second it ends. A negative end time is never accepted
    // as finished.
    if (active->EndTs < 0 || now < active->EndTs) {
        throw Ember::GameLogicMetaException("Active expedition is not finished: " + expeditionKey);
    }
    const std::string taskId = KeyOf(active->ExpeditionTaskId);
    const ExpeditionTaskConfig* task = FindRow(configManager_->ExpeditionTaskTable(), taskId);
    if (task == nullptr)
        throw Ember::GameLogicMetaException("Active expedition task is not found: " + taskId);
    const std::string heroId = KeyOf(active->HeroId);
    const HeroConfig* hero = FindRow(configManager_->HeroTable(), heroId);
    if (hero == nullptr)
        throw Ember::GameLogicMetaException("Active expedition hero is not found: " + heroId);

    // Every row the collection reads is looked up first, so that a data gap changes nothing.
    const Model::Configs::ExpeditionTaskSetConfig* taskSet = expedition->ExpeditionTaskSetIdRef();
    if (taskSet == nullptr) {
        throw Ember::GameDesignException("No task set [ " + KeyOf(expedition->ExpeditionTaskSetId()) +
                                         " ] of expedition " + expeditionKey);
    }
    // Fetched before any change, because the lookup starts from the current level and may throw on
    // a gap in the table.
    const ExpeditionGlobalLevelConfig* next = GetNextGlobalLevel();
    if (next != nullptr) {
        for (auto&& requirement : next->ProgressRequirements()) {
            if (FindRow(configManager_->ExpeditionGlobalGoalTable(), requirement.first) == nullptr) {
                throw Ember::GameDesignException("No expedition global goal [ " + requirement.first + " ]");
            }
        }
    }
    // The draw at the end would throw on the same gaps, but by then the payment and the progress
    // would already be in place.
    if (const std::optional<std::string> gap =
            FindDrawGap(saveData_->CurrentExpeditions, EmptyList(), saveData_->CompletedExpeditions)) {
        throw Ember::GameDesignException(*gap);
    }
    const Model::Configs::CurrencyConfig* soft = currencyAlias_->Soft();
    if (soft == nullptr)
        throw Ember::GameDesignException("The alias row names no soft currency");

    auto fields = std::make_shared<Economy::CurrencyChangeInfo::FieldMap>();
    fields->SetItem("task_id", taskId);
    rewardManager_->AddCurrencyDelayed(
        *soft, task->RewardGold(), ExpeditionsRewardPlacement(),
        Economy::CurrencyChangeInfo(std::string("expeditions"), expeditionKey, fields));

    RemoveFirst(actives, active);
    // A run carried over from the day before no longer belongs to today's offers, so it leaves
    // them as well. A run started today remains, so its other tasks can still be played.
    if (RemoveFirst(saveData_->ActiveExpeditionsOfPreviousDay, expeditionKey)) {
        RemoveFirst(saveData_->CurrentExpeditions, expeditionKey);
    }

    const std::string& faction = KeyOf(expedition->FactionId());
    int32_t factionProgress = 0;
    saveData_->CurrentFactionProgress.TryGetValue(faction, factionProgress);
    // The faction counter grows by one per collected run, whichever task was chosen.
    saveData_->CurrentFactionProgress.SetItem(faction, factionProgress + 1);

    const std::string& goal = KeyOf(task->GlobalGoalId());
    int32_t goalProgress = 0;
    saveData_->CurrentGoalProgress.TryGetValue(goal, goalProgress);
    saveData_->CurrentGoalProgress.SetItem(goal, goalProgress + 1);
    if (next != nullptr) {
        // Every required goal must be met: with 3 and 2 required, progress of 3 and 1 is not
        // enough. A next level without requirements is reached by the first run collected.
        bool reached = true;
        for (auto&& [goalId, required] : next->ProgressRequirements()) {
            int32_t progress = 0;
            saveData_->CurrentGoalProgress.TryGetValue(goalId, progress);
            if (progress < required) {
                reached = false;
                break;
            }
        }
        if (reached) {
            // Goal progress starts from zero at the new level and a surplus is lost, so one
            // collection raises the level by one at most.
            saveData_->CurrentGlobalLevel += 1;
            saveData_->CurrentGoalProgress.Clear();
        }
    }

    auto& completed = saveData_->CompletedTasksOfExpeditions;
    auto entryIt = FindCompleted(completed, expeditionKey);
    if (entryIt == completed.end()) {
        auto created = std::make_shared<ExpeditionSaveDataCompletedTask>();
        created->ExpeditionId = expeditionKey;
        completed.push_back(created);
        // push_back may move the vector's storage, so the iterator is taken afresh.
        entryIt = completed.end() - 1;
    }
    const CompletedTaskPtr entry = *entryIt;
    // A task played again is not listed twice.
    if (!entry->Has(taskId))
        entry->ExpeditionTaskTypeCompleted.push_back(taskId);
    const bool allDone = std::all_of(taskSet->Tasks.begin(), taskSet->Tasks.end(),
                                     [&](const std::string& id) { return entry->Has(id); });
    // With the last task done, the expedition moves from the offers to the completed list. There
    // it goes on counting against the faction's allowance until the next reset.
    if (allDone) {
        RemoveFirst(completed, entry);
        saveData_->CompletedExpeditions.push_back(expeditionKey);
        RemoveFirst(saveData_->CurrentExpeditions, expeditionKey);
    }

    // A higher level, or a carried run collected, may leave room for more offers today.
    const IdList previous = saveData_->CurrentExpeditions;
    // Only the offers are taken over. Without carried ids the reserve part comes back empty, and
    // storing it would wipe the reserve made at the daily reset.
    auto drawn = CreateExpeditions(saveData_->CurrentExpeditions, EmptyList());
    saveData_->CurrentExpeditions = std::move(drawn.first);
    // An expedition that has just been drawn may still have a task record, for example a carried
    // run that left the offers above. The record is removed so that the new offer begins with all
    // tasks open.
    for (const std::string& id : saveData_->CurrentExpeditions) {
        if (Contains(previous, id))
            continue;
        const auto stale = FindCompleted(completed, id);
        if (stale != completed.end())
            completed.erase(stale);
    }

    // Sent after the save is complete, first to the bus subscribers and then to the expedition
    // criteria, so both see the final state.
    const EventExpeditionCompleted event(expedition, hero, task);
    bus_->Publish(event);
    criteriaProcessor_->ProcessEvent(event);
}

void ExpeditionService::ResetFactionProgress(const std::string& factionKey) {
    const auto* faction = FindRow(configManager_->ExpeditionFactionTable(), factionKey);
    if (faction == nullptr)
        throw Ember::GameLogicMetaException("Faction is not found: " + factionKey);
    int32_t progress = 0;
    if (!saveData_->CurrentFactionProgress.TryGetValue(factionKey, progress)) {
        throw Ember::GameLogicMetaException("Faction progress is not enough: " + factionKey);
    }
    // Takes off the price of one reward and keeps the rest: progress 7 with 3 required becomes 4.
    saveData_->CurrentFactionProgress.SetItem(factionKey, progress - faction->RewardRequired());
}

// End time 1 is not negative, so TryCompleteExpedition accepts it, and it differs from the 0 that
// marks an unstarted offer in the listing.
void ExpeditionService::FinishAllCurrentExpeditions() {
    for (const ActiveTaskPtr& active : saveData_->ActiveExpeditions)
        active->EndTs = 1;
}

// Appends the active runs again in reverse order, so runs a and b become a, b, b, a. The loop
// walks a copy because push_back may invalidate iterators into the list. The copies point to the
// same run objects, so a change to one shows in its twin.
void ExpeditionService::DuplicateActive() {
    auto& actives = saveData_->ActiveExpeditions;
    const std::vector<ActiveTaskPtr> original = actives;
    for (auto it = original.rbegin(); it != original.rend(); ++it)
        actives.push_back(*it);
}

// Sets the level directly and leaves goal progress alone. The level needs a row in the table,
// since GetCurrentGlobalLevel throws without one.
void ExpeditionService::SetGlobalLevel(int32_t value) {
    saveData_->CurrentGlobalLevel = value;
}

// Overwrites the counter, where collecting a run adds to it.
void ExpeditionService::SerFactionProgress(const std::string& faction, int32_t progress) {
    saveData_->CurrentFactionProgress.SetItem(faction, progress);
}

}  // namespace Meta::Managers
