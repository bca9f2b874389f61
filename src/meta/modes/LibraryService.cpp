/*
 * Runs a seasonal tower of floors over one save section that holds the season id, the current and
 * unlocked floor indexes and the rewards of the last battle. A floor has to be unlocked, then
 * cleared by GatherReward or FinishBattle, and both move on through ReachFloor. Battle money takes
 * a separate path: CreateRewards stores it and ApplyReward pays it out. Seasons change through
 * ActivateSeason, reached from the first start, CompleteSeason or the daily reset. Player commands
 * run their checks first and change the save section or wallet afterwards.
 */
#include "meta/modes/LibraryService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IRewardLibrary.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibraryLevelTreasureConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/BattleMode.h"
#include "records/modes/LibrarySaveData.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

using Model::Configs::LibraryLevelCombatConfig;
using Model::Configs::LibraryLevelTreasureConfig;
using Model::Configs::LibrarySchedulerConfig;
using Model::Configs::LibrarySeasonEntryConfig;
using Modes::MatchReward;
using Modes::MatchRewardType;

namespace {

// Category of the wallet changes made here, shared by the key reset and the floor unlocks.
const char* kCategory = "black_tower";

// Accepts null, so a GetFloor result can be passed straight in. Null comes back both for a missing
// floor and for a level of another type; callers that must tell these apart test the entry
// themselves.
const LibraryLevelTreasureConfig* TreasureOf(const LibrarySeasonEntryConfig* entry) {
    return entry != nullptr ? dynamic_cast<const LibraryLevelTreasureConfig*>(entry->LevelIdRef()) : nullptr;
}

const LibraryLevelCombatConfig* CombatOf(const LibrarySeasonEntryConfig* entry) {
    return entry != nullptr ? dynamic_cast<const LibraryLevelCombatConfig*>(entry->LevelIdRef()) : nullptr;
}

}  // namespace

// Both saveData_ and locator_ are plain pointers to objects owned elsewhere, so the save section
// and the locator must outlive this service. The locator is kept because treasure rewards need it
// when they are granted.
void LibraryService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ =
        &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::LibrarySaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    matchRewards_ = Detail::Require<MatchRewardsManager>(serviceLocator);
    applyRewards_ = Detail::Require<ApplyRewardsForBattle>(serviceLocator);
    limitManager_ = Detail::Require<LimitManager>(serviceLocator);
    levelAnalytics_ = Detail::Require<LevelAnalyticsManager>(serviceLocator);
    watchAds_ = Detail::Require<WatchAdsCriteriaProcessor>(serviceLocator);
    locator_ = &serviceLocator;
}

bool LibraryService::IsAvailable() const {
    const Model::Configs::AliasConfig* alias = configManager_->Alias();
    // A missing alias or content row reads as locked instead of failing.
    const Model::Configs::ContentConfig* content = alias != nullptr ? alias->ContentLibraryIdRef() : nullptr;
    return content != nullptr && contentManager_->IsUnlocked(*content);
}

bool LibraryService::IsActive() const {
    return CurrentSeasonScheduler() != nullptr && IsAvailable();
}

// Null means no season has been set yet, which callers treat as an empty tower. An absent
// scheduler table while an id is saved is a data error and throws.
const LibrarySchedulerConfig* LibraryService::CurrentSeasonScheduler() const {
    const auto& id = saveData_->CurrentSeasonId;
    if (!id.has_value() || id->empty())
        return nullptr;
    const auto* table = configManager_->LibrarySchedulerTable();
    if (table == nullptr)
        throw Ember::GameDesignException("No library scheduler row: " + *id);
    return table->Item(*id);
}

int32_t LibraryService::CurrentFloor() const { return saveData_->CurrentFloor; }
int32_t LibraryService::LastReachedFloor() const { return saveData_->LastReachedFloor; }
int32_t LibraryService::LastMaxFloor() const { return saveData_->LastMaxFloor; }
LibraryService::Floor LibraryService::CurrentFloorRef() const { return GetFloor(saveData_->CurrentFloor); }
// Equality is the whole lock state. A new season sets both indexes to 0, so floor 0 starts open;
// clearing it makes the current floor 1 against an unlocked floor of 0, and floor 1 is locked
// until Unlock copies the index.
bool LibraryService::IsCurrentFloorUnlocked() const { return saveData_->CurrentFloor == saveData_->UnlockedFloor; }

// Collects the season's rows and sorts them by level. A floor's index is its position in this
// list, not its FloorLevel: levels 1, 2 and 3 become floors 0, 1 and 2. The pointers refer to
// config rows and are not owned. An absent table ends in the same exception as a season without
// rows.
LibraryService::FloorList LibraryService::FloorsOf(const LibrarySchedulerConfig& window) const {
    const std::string season = window.SeasonId().value_or("");
    FloorList floors;
    if (const auto* table = configManager_->LibrarySeasonEntryTable()) {
        for (auto&& entry : *table) {
            if (entry.second->SeasonId().value_or("") == season)
                floors.push_back(entry.second);
        }
    }
    if (floors.empty())
        throw Ember::GameDesignException("No floors found for season: " + season);
    // Ties keep table order.
    std::stable_sort(floors.begin(), floors.end(),
                     [](Floor a, Floor b) { return a->FloorLevel() < b->FloorLevel(); });
    return floors;
}

// Builds and sorts the list again on each call, so a loop over GetFloor repeats that work for
// every index.
LibraryService::FloorList LibraryService::CurrentFloors() const {
    const LibrarySchedulerConfig* window = CurrentSeasonScheduler();
    return window != nullptr ? FloorsOf(*window) : FloorList();
}

LibraryService::Floor LibraryService::GetFloor(int32_t floor) const {
    const FloorList floors = CurrentFloors();
    // Out of range is an ordinary answer here: the index one past the top is the saved state after
    // the last floor is cleared. The negative test must come before the cast, which would turn -1
    // into a huge index.
    if (floor < 0 || static_cast<size_t>(floor) >= floors.size())
        return nullptr;
    return floors[static_cast<size_t>(floor)];
}

std::pair<LibraryService::FloorList, LibraryService::Floor> LibraryService::GetFloors() const {
    FloorList floors = CurrentFloors();
    if (floors.empty())
        return {FloorList(), nullptr};
    // The top floor is returned apart from the rest, so it has to be read before pop_back removes
    // it.
    Floor last = floors.back();
    floors.pop_back();
    return {std::move(floors), last};
}

int32_t LibraryService::GetFloorsCount() const { return static_cast<int32_t>(CurrentFloors().size()); }

int32_t LibraryService::GetCurrentFloorClamped() const {
    // After the top of a ten-floor season is cleared the saved floor is 10 and this gives 9. With
    // no season the count is 0 and the result is -1.
    return std::min(saveData_->CurrentFloor, GetFloorsCount() - 1);
}

int64_t LibraryService::GetRemainingTimeLong(int64_t timestamp) const {
    // Turns negative once the season has ended, and throws when no season is set.
    return static_cast<int64_t>(RequireSeason().EndAt()) - timestamp;
}

// Points into the save section, so the result must not be kept across ApplyReward, which clears
// it. Null means nothing is waiting, while an empty list means a battle that paid nothing.
const std::vector<MatchReward>* LibraryService::GetSavedRewards() const {
    return saveData_->SavedRewards.has_value() ? &*saveData_->SavedRewards : nullptr;
}

Modes::ApplyRewardsForBattleAnalyticsMetadata LibraryService::CreateApplyRewardsForBattleAnalyticsMetadata() const {
    const int32_t floor = saveData_->CurrentFloor;
    const LibraryLevelCombatConfig* combat = CombatOf(CurrentFloorRef());
    // On a floor that is not a combat floor, or past the top, the formation name is left empty.
    std::string name = combat != nullptr ? combat->FormationKey().value_or("") : "";
    return Modes::ApplyRewardsForBattleAnalyticsMetadata(
        floor, std::move(name), Ember::Format("library_{0}", floor),
        levelAnalytics_->GetTotalGamesForMode(Modes::BattleMode::Library));
}

const LibrarySchedulerConfig* LibraryService::FindWindow(int64_t timestamp) const {
    if (const auto* table = configManager_->LibrarySchedulerTable()) {
        for (auto&& entry : *table) {
            const auto* row = entry.second;
            // The window opens one tick early and excludes its end: a start of 100 and an end of
            // 200 accept 99 through 199. Where windows overlap, the first in table order wins.
            if (static_cast<int64_t>(row->StartAt()) - 1 <= timestamp && timestamp < static_cast<int64_t>(row->EndAt()))
                return row;
        }
    }
    return nullptr;
}

void LibraryService::ActivateFirstSeason() {
    if (!saveData_->CurrentSeasonId.has_value())
        ActivateSeason();
}

// Closes the old season and opens the window that contains the current time, whichever command led
// here. It does not check that the old season has ended; CompleteSeason does that before calling.
void LibraryService::ActivateSeason() {
    const int64_t now = commandTime_->Timestamp();
    const LibrarySchedulerConfig* window = FindWindow(now);
    if (window == nullptr)
        throw Ember::GameLogicMetaException(Ember::Format("No library season window at {0}", now));
    // Every lookup before the first change, so a failing start leaves the section as it was.
    const LibrarySchedulerConfig* old = CurrentSeasonScheduler();
    // Counted from the old season's rows, so it has to be done before the season id is replaced.
    // The very first season has no predecessor and records 0.
    const int32_t lastMaxFloor = old != nullptr ? static_cast<int32_t>(FloorsOf(*old).size()) : 0;
    Model::Configs::CurrencyConfig* keys = currencyAlias_->LibraryCurrency();
    if (keys == nullptr)
        throw Ember::GameDesignException("No library currency in the currency aliases");

    // The old floor must be saved before CurrentFloor is zeroed below.
    saveData_->LastReachedFloor = saveData_->CurrentFloor;
    saveData_->LastMaxFloor = lastMaxFloor;
    saveData_->CurrentSeasonId = window->Key();
    saveData_->CurrentFloor = 0;
    saveData_->UnlockedFloor = 0;

    // The whole balance is spent before the new keys are added, so leftovers don't carry over.
    // With 7 keys left and a limit of 5, the player starts with 5, not 12.
    wallet_->Spend(*keys, wallet_->Get(*keys), &Economy::CurrencyChangeInfo::NotRequired());
    const Economy::CurrencyChangeInfo reset(kCategory, std::string("reset"));
    wallet_->Add(*keys, keys->GenerationLimit(), &reset);
    // Published last, so listeners see the new season, floor 0 and the refilled keys.
    bus_->Publish(BusEvents::BlackTower::EventLibrarySeasonChanged::Instance());
}

const LibrarySchedulerConfig& LibraryService::RequireSeason() const {
    const LibrarySchedulerConfig* season = CurrentSeasonScheduler();
    if (season == nullptr)
        throw Ember::GameLogicMetaException("No library season is set");
    return *season;
}

void LibraryService::CheckSeason(const std::string& seasonKey) const {
    const std::string saved = saveData_->CurrentSeasonId.value_or("");
    // The presence test is separate because an unset season reads as an empty string, which would
    // otherwise match an empty requested key.
    if (!saveData_->CurrentSeasonId.has_value() || saved != seasonKey) {
        throw Ember::GameLogicMetaException("Current season is unexpected! Current: " + saved +
                                            ", requested: " + seasonKey);
    }
}

void LibraryService::CheckNotExpired() const {
    const int64_t endAt = RequireSeason().EndAt();
    const int64_t now = commandTime_->Timestamp();
    // A time equal to endAt still passes; the first refusal comes one tick later.
    if (endAt < now)
        throw Ember::GameLogicMetaException(Ember::Format("Current season is finished! endAt: {0}, now: {1}", endAt, now));
}

void LibraryService::CheckExpired() const {
    const int64_t endAt = RequireSeason().EndAt();
    const int64_t now = commandTime_->Timestamp();
    // A time equal to endAt already counts as finished, which matches FindWindow no longer
    // accepting that window.
    if (now < endAt) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Current season is not finished! endAt: {0}, now: {1}", endAt, now));
    }
}

void LibraryService::CheckUnlocked() const {
    if (!IsCurrentFloorUnlocked()) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Current floor in not unlocked! currentFloor: {0}, unlockedFloor: {1}",
                          saveData_->CurrentFloor, saveData_->UnlockedFloor));
    }
}

// Turns the null of a floor past the top into an exception. The command name serves only the
// message.
LibraryService::Floor LibraryService::RequireCurrentFloor(const char* command) const {
    Floor entry = CurrentFloorRef();
    if (entry == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Floor {0} does not exist, can't apply {1}", saveData_->CurrentFloor, command));
    }
    return entry;
}

void LibraryService::Unlock() {
    saveData_->UnlockedFloor = saveData_->CurrentFloor;
    bus_->Publish(BusEvents::BlackTower::EventLibraryFloorUnlocked(saveData_->CurrentFloor));
}

void LibraryService::UnlockCurrentFloor(const std::string& seasonKey) {
    CheckSeason(seasonKey);
    CheckNotExpired();
    const int32_t floor = saveData_->CurrentFloor;
    // Refusing an open floor keeps a repeated command from charging twice.
    if (IsCurrentFloorUnlocked())
        throw Ember::GameLogicMetaException(Ember::Format("Floor {0} is already unlocked", floor));
    Floor entry = RequireCurrentFloor("UnlockCurrentFloor");
    Model::Configs::CurrencyConfig* currency = entry->UnlockCurrencyRef();
    const int32_t price = entry->UnlockPrice();
    // A floor without a currency or with a price of 0 opens for free and leaves the wallet alone.
    if (currency != nullptr && price != 0) {
        if (!wallet_->Has(*currency, price)) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Not enough currency for floor {0}, {1}", floor, entry->Key()));
        }
        const Economy::CurrencyChangeInfo info(kCategory, Ember::Format("unlock_{0}", entry->FloorLevel()));
        // A refused spend throws before Unlock, so the floor can't open unpaid.
        if (!wallet_->Spend(*currency, price, &info))
            throw Ember::GameLogicMetaException("Unexpected behaviour while unlocking floor");
    }
    Unlock();
}

// Clears a treasure floor: grants its rewards and moves up one. Since the floor then changes, a
// second call can't collect the same treasure again.
void LibraryService::GatherReward(const std::string& seasonKey) {
    CheckSeason(seasonKey);
    CheckNotExpired();
    CheckUnlocked();
    const int32_t floor = saveData_->CurrentFloor;
    const LibraryLevelTreasureConfig* treasure = TreasureOf(RequireCurrentFloor("GatherReward"));
    if (treasure == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Floor {0} is not {1}, can't apply GatherReward", floor, "LibraryLevelTreasureConfig"));
    }
    // The next floor's level is checked before anything is granted.
    if (Floor next = GetFloor(floor + 1); next != nullptr && TreasureOf(next) == nullptr && CombatOf(next) == nullptr)
        throw Ember::ArgumentOutOfRangeException("targetFloor", std::to_string(floor + 1), "The floor has no library level");
    for (const Model::Configs::IRewardLibrary* reward :
         {treasure->Reward1IdRef(), treasure->Reward2IdRef(), treasure->Reward3IdRef()}) {
        // Each of the three reward slots may be empty.
        if (reward != nullptr)
            reward->Reward(*locator_, floor);
    }
    // Sent before ReachFloor, so listeners still see the cleared floor as the current one.
    bus_->Publish(BusEvents::BlackTower::EventLibraryRewardGathered(floor));
    ReachFloor(floor + 1);
}

// Stores the battle's money for ApplyReward and grants nothing itself. A cancelled battle returns
// at once and leaves earlier saved rewards as they are.
void LibraryService::CreateRewards(bool isCancelled, bool isPlayerWin, int32_t coinsForKills) {
    if (isCancelled)
        return;
    const int32_t coins = matchRewards_->LimitMoneyFromBattle(Modes::BattleMode::Library, coinsForKills);
    std::vector<MatchReward> rewards;
    // A win is paid regardless; a loss is paid only while the limit manager allows it, and uses up
    // that allowance only if there were coins to pay.
    if (isPlayerWin || limitManager_->IsPayedLoseAvailable()) {
        rewards.push_back(matchRewards_->CreateReward(MatchRewardType::Money, coins, false));
        if (!isPlayerWin && coins > 0)
            limitManager_->RegisterPayedLose();
    }
    // An unpaid loss still saves an empty list, because ApplyReward refuses to run when nothing
    // has been saved.
    saveData_->SavedRewards = std::move(rewards);
}

void LibraryService::ApplyReward(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    if (!saveData_->SavedRewards.has_value())
        throw Ember::GameLogicMetaException("Rewards is not present. Consider using CreateRewards first");
    const std::vector<MatchReward>& saved = *saveData_->SavedRewards;
    // The analytics metadata reads the current floor at this moment. Calling FinishBattle first
    // would report the next floor instead of the one fought on.
    applyRewards_->ApplyRewards(placement_, &saved, useAds, useX2, useX4, isPlayerWin, Modes::BattleMode::Library,
                                CreateApplyRewardsForBattleAnalyticsMetadata());
    watchAds_->Process(useAds, &saved);
    // Cleared last because saved refers to this very list; resetting it earlier would leave the
    // calls above with a dangling reference. Clearing it also makes a second ApplyReward fail.
    saveData_->SavedRewards.reset();
}

// Clears a combat floor and moves up. Money is not handled here, and the outcome of the battle is
// not checked, so the caller must invoke it for wins only.
void LibraryService::FinishBattle(const std::string& seasonKey) {
    CheckSeason(seasonKey);
    CheckNotExpired();
    CheckUnlocked();
    const int32_t floor = saveData_->CurrentFloor;
    if (CombatOf(RequireCurrentFloor("FinishBattle")) == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Floor {0} is not {1}, can't apply FinishBattle", floor, "LibraryLevelCombatConfig"));
    }
    if (Floor next = GetFloor(floor + 1); next != nullptr && TreasureOf(next) == nullptr && CombatOf(next) == nullptr)
        throw Ember::ArgumentOutOfRangeException("targetFloor", std::to_string(floor + 1), "The floor has no library level");
    bus_->Publish(BusEvents::BlackTower::EventLibraryRewardGathered(floor));
    ReachFloor(floor + 1);
}

// Moves the current floor for treasure, combat and cheat alike. One past the top is accepted: the
// entry is null, nothing is unlocked, and the saved floor becomes the floor count.
void LibraryService::ReachFloor(int32_t targetFloor) {
    // The level is looked at before the floor moves.
    Floor entry = GetFloor(targetFloor);
    const bool treasure = TreasureOf(entry) != nullptr;
    if (entry != nullptr && !treasure && CombatOf(entry) == nullptr)
        throw Ember::ArgumentOutOfRangeException("targetFloor", std::to_string(targetFloor), "The floor has no library level");
    saveData_->CurrentFloor = targetFloor;
    // Treasure floors open by themselves on arrival without charging a price, while combat floors
    // wait for UnlockCurrentFloor. Unlock copies CurrentFloor, so the floor must already have
    // moved.
    if (treasure)
        Unlock();
    bus_->Publish(BusEvents::BlackTower::EventLibraryFloorReached(saveData_->CurrentFloor));
}

// If no new window is open, ActivateSeason throws before its first change and the finished season
// stays in place.
void LibraryService::CompleteSeason(const std::string& seasonKey) {
    CheckSeason(seasonKey);
    CheckExpired();
    ActivateSeason();
}

// Skips the season, expiry and lock checks that the player commands make.
void LibraryService::CheatSetCurrentFloor(int32_t value) { ReachFloor(value); }

bool LibraryService::IsNewDay(int64_t timestamp) {
    if (!IsActive())
        return false;
    // With no window open the expired season stays until one begins, so the reset of the
    // other participants is not blocked.
    return static_cast<int64_t>(CurrentSeasonScheduler()->EndAt()) - timestamp < 1 && FindWindow(timestamp) != nullptr;
}

void LibraryService::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // The timestamp is unused because CompleteSeason checks the expiry again with the command
    // time, which must therefore have reached the season's end too.
    CompleteSeason(RequireSeason().Key());
}

}  // namespace Meta::Managers
