/*
 * Runs a two-difficulty mission mode on top of saved state: wins move a difficulty through its
 * level set, and the same wins feed a progress line with its own claimable rewards. A battle goes
 * through CreateRewards, which stores the rewards and mode in the save data, then ApplyReward,
 * which pays them and on a win calls RaiseLevel. Initialize has to run first because it fills the
 * service pointers, the save data pointer and the sorted reward levels; InitializeSystem then
 * brings the saved state in line with the config. IsNewDay and ProcessNewDay replace level sets
 * whose countdown has run out.
 */
#include "meta/modes/MissionsManager2.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeadHunt2LevelConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/battle/HeadHunt2ModeConfig.h"
#include "config/battle/HeadHunt2RoulleteConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MissionsEvents.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/ILogger.h"

namespace Meta::Managers::Missions2 {

using Modes::BattleMode;
using Modes::MatchReward;
using Modes::MatchRewardType;
using SaveData::Missions2::MissionsDifficultyModeName;
using SaveData::Missions2::MissionsManagerSaveDataDifficulty2;

namespace {

// Start-up seeding and the daily reset loop over this list, so a difficulty left out of it would
// get no save entry and never be reset. A new one also needs its key in GetModeConfig.
constexpr MissionsDifficultyMode AllModes[] = {MissionsDifficultyMode::Normal, MissionsDifficultyMode::Hard};

// Every value other than Hard counts as Missions, so this mapping never throws, unlike
// GetModeConfig and GetAnalyticsValue.
BattleMode BattleModeOf(MissionsDifficultyMode mode) {
    return mode == MissionsDifficultyMode::Hard ? BattleMode::MissionsHard : BattleMode::Missions;
}

}  // namespace

MissionsManager2::MissionsManager2() = default;
MissionsManager2::~MissionsManager2() = default;

void MissionsManager2::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    matchRewardsManager_ = Detail::Require<MatchRewardsManager>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator);
    levelAnalytics_ = Detail::Require<LevelAnalyticsManager>(serviceLocator);
    logger_ = serviceLocator.GetInstance<ILogger>();
    // Set before the reward line lookup at the end of this method, which reads Counter through
    // this pointer.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Missions2::MissionsManagerSaveData2>();
    watchAds_ = Detail::Require<WatchAdsCriteriaProcessor>(serviceLocator);
    winCriteria_ = Detail::Require<BasicCriteriaProcessor<CriteriaWinHeadhuntMissions>>(serviceLocator);
    setCriteria_ = Detail::Require<BasicCriteriaProcessor<CriteriaWinHeadhuntSets>>(serviceLocator);
    applyRewardsForBattle_ = Detail::Require<ApplyRewardsForBattle>(serviceLocator);
    limitManager_ = Detail::Require<LimitManager>(serviceLocator);
    const auto* alias = configManager_->Alias();
    // Without an alias row the content stays null, and IsAvailable then reports the mode as
    // locked.
    content_ = alias != nullptr ? alias->ContentHeadhuntIdRef() : nullptr;

    // The helpers call back into this object for levels, marks and rewards. The receive helper is
    // built on *helper_, so helper_ has to exist first.
    helper_ = std::make_unique<Support::ExperienceLine::ExperienceLineHelper<Missions2ReceiveRewardExperienceCommand>>(
        *this, *this, *this, std::string(ExperienceLinePopupKey));
    receiveHelper_ = std::make_unique<
        Support::ExperienceLine::ExperienceLineReceiveRewardHelper<Missions2ReceiveRewardExperienceCommand>>(*helper_,
                                                                                                           *this);
    // Emptied before filling, so a second Initialize does not list the levels twice. Only rows of
    // the line that the saved Counter selects are taken.
    currentRewardLevels_.clear();
    const std::string link = GetRewardLineForCounter(saveData_->Counter);
    if (const auto* table = configManager_->RouletteLevelTable()) {
        for (auto&& entry : *table) {
            if (entry.second->RouletteLinkId() == link) currentRewardLevels_.push_back(entry.second);
        }
    }
    // A level number is a position in this list plus one, so the order decides which reward
    // belongs to which level. Rows with equal RollAmount keep their table order because the sort
    // is stable.
    std::stable_sort(currentRewardLevels_.begin(), currentRewardLevels_.end(),
                     [](const auto* a, const auto* b) { return a->RollAmount() < b->RollAmount(); });
}

// Adjusts the saved state to the current config: switches to the reward line the counter now
// selects, closes a line that is already fully gathered, and gives each difficulty a usable entry.
void MissionsManager2::InitializeSystem() {
    const std::string link = GetRewardLineForCounter(saveData_->Counter);
    // Progress is a 32-bit value, so removing the largest one leaves 0 whatever was collected;
    // nothing carries over to a different line.
    if (saveData_->CurrentRouletteLink != link) RestartLine(link, std::numeric_limits<int32_t>::max());
    ApplyOverflow();
    for (MissionsDifficultyMode mode : AllModes) {
        const std::string key(MissionsDifficultyModeName(mode));
        MissionsManagerSaveDataDifficulty2 existing;
        // A valid entry is kept as it is, so levels and countdowns survive a restart. Only a
        // missing or invalid one is replaced.
        if (saveData_->Missions.TryGetValue(key, existing) && existing.IsValid()) continue;
        MissionsManagerSaveDataDifficulty2 fresh(mode);
        // A new entry begins with the set for counter 0. A config without such a set makes the
        // lookup throw, and start-up stops here.
        fresh.CurrentLevelSet = GetLevelSetForCounter(GetModeConfig(mode), 0).Key();
        saveData_->Missions.SetItem(key, fresh);
    }
}

const Model::Configs::HeadHunt2ModeConfig& MissionsManager2::GetModeConfig(MissionsDifficultyMode mode) const {
    const char* key = nullptr;
    switch (mode) {
        case MissionsDifficultyMode::Normal: key = "normal"; break;
        case MissionsDifficultyMode::Hard: key = "hard"; break;
    }
    // The key is still null only when the value is neither of the two named difficulties, for
    // example a number cast to the enum.
    if (key == nullptr) {
        throw Ember::ArgumentOutOfRangeException("missionsDifficultyMode", "Unknown missions difficulty mode");
    }
    const auto* table = configManager_->HeadHunt2ModeTable();
    Model::Configs::HeadHunt2ModeConfig* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row) || row == nullptr) {
        throw Ember::GameDesignException(Ember::Format("No head hunt mode row: {0}", key));
    }
    return *row;
}

// Collects the sets of this mode whose counter range, both ends included, holds the counter, and
// cycles through them in table order. Throws when none fits.
const Model::Configs::HeadHunt2LevelSetConfig& MissionsManager2::GetLevelSetForCounter(
    const Model::Configs::HeadHunt2ModeConfig& row, int32_t counter) const {
    std::vector<const Model::Configs::HeadHunt2LevelSetConfig*> eligible;
    if (const auto* table = configManager_->HeadHunt2LevelSetTable()) {
        for (auto&& entry : *table) {
            const auto* set = entry.second;
            if (set->ModeId() == row.Key() && set->MinCounter() <= counter && counter <= set->MaxCounter()) {
                eligible.push_back(set);
            }
        }
    }
    if (eligible.empty()) {
        throw Ember::GameDesignException(Ember::Format("No level set found for counter: {0}", counter));
    }
    const auto size = static_cast<int64_t>(eligible.size());
    // The double remainder keeps the index in range even for a negative counter. With three
    // eligible sets, counter 7 gives index 1, and counter -1 gives -1, then 2, where a plain
    // remainder would index out of bounds.
    const int64_t index = ((int64_t{counter} % size) + size) % size;
    return *eligible[static_cast<size_t>(index)];
}

// The first row whose inclusive range holds the counter wins, so overlapping ranges are settled by
// table order. A row without a link yields an empty string, while a gap in the ranges throws,
// which also makes Initialize fail.
std::string MissionsManager2::GetRewardLineForCounter(int32_t counter) const {
    if (const auto* table = configManager_->HeadHunt2RoulleteTable()) {
        for (auto&& entry : *table) {
            const auto* row = entry.second;
            if (row->MinCounter() <= counter && counter <= row->MaxCounter()) {
                return row->RouletteLinkId().value_or("");
            }
        }
    }
    throw Ember::GameDesignException(
        Ember::Format("No HeadHunt2 reward line data available for counter: {0}", counter));
}

bool MissionsManager2::IsAvailable() const {
    return content_ != nullptr && contentManager_->IsUnlocked(*content_);
}

// The lenient counterpart of RequireEntry: a difficulty without an entry gives null instead of an
// exception, which IsNewDay relies on.
const MissionsManagerSaveDataDifficulty2* MissionsManager2::GetDifficulty(MissionsDifficultyMode mode) const {
    const std::string key(MissionsDifficultyModeName(mode));
    if (!saveData_->Missions.ContainsKey(key)) return nullptr;
    return &saveData_->Missions[key];
}

// Returns a reference into the save data although the method is const, so callers change the
// stored entry directly. Throws when the difficulty has no entry, as before InitializeSystem on
// new save data.
MissionsManagerSaveDataDifficulty2& MissionsManager2::RequireEntry(MissionsDifficultyMode mode) const {
    const std::string key(MissionsDifficultyModeName(mode));
    if (!saveData_->Missions.ContainsKey(key)) {
        throw Ember::KeyNotFoundException(Ember::Format("No head hunt entry for mode: {0}", key));
    }
    return saveData_->Missions.Item(key);
}

int32_t MissionsManager2::GetDifficultyLevel(MissionsDifficultyMode mode) const {
    return RequireEntry(mode).CurrentLevel;
}

// Null means that the entry names no set or that its key is not in the table; a missing entry
// throws instead.
const Model::Configs::HeadHunt2LevelSetConfig* MissionsManager2::GetLevelSetConfig(MissionsDifficultyMode mode) const {
    const auto& entry = RequireEntry(mode);
    const auto* table = configManager_->HeadHunt2LevelSetTable();
    Model::Configs::HeadHunt2LevelSetConfig* row = nullptr;
    if (!entry.CurrentLevelSet || table == nullptr || !table->TryGetValue(*entry.CurrentLevelSet, row)) return nullptr;
    return row;
}

// CurrentLevel is the next level to play and moves one past the end when the set is cleared. With
// 5 levels in the round, level 5 is still available and level 6 is not.
bool MissionsManager2::IsDifficultyAvailable(MissionsDifficultyMode mode) const {
    const auto* set = GetLevelSetConfig(mode);
    return set != nullptr && RequireEntry(mode).CurrentLevel <= set->LevelsInRound();
}

// Asks whether another level follows the current one: with 5 levels in the round this holds at
// level 4 but no longer at level 5.
bool MissionsManager2::IsNextLevelAvailable(MissionsDifficultyMode mode) const {
    const auto* set = GetLevelSetConfig(mode);
    return set != nullptr && RequireEntry(mode).CurrentLevel < set->LevelsInRound();
}

// The deadline itself no longer counts as running, which matches the >= test in IsNewDay.
bool MissionsManager2::IsTimerAvailable(MissionsDifficultyMode mode, int64_t timestamp) const {
    return timestamp < RequireEntry(mode).ResetTimeTs;
}

// Goes negative once the deadline has passed; callers that want a remaining time have to clamp it.
int64_t MissionsManager2::GetTimeLeft(MissionsDifficultyMode mode, int64_t timestamp) const {
    return RequireEntry(mode).ResetTimeTs - timestamp;
}

int32_t MissionsManager2::GetTimeReset(MissionsDifficultyMode mode) const { return RequireEntry(mode).ResetTimeTs; }

std::vector<MatchReward> MissionsManager2::GetRewardsForDifficulty(MissionsDifficultyMode mode, int32_t level) const {
    RequireEntry(mode);
    const auto* set = GetLevelSetConfig(mode);
    if (set == nullptr) {
        throw Ember::KeyNotFoundException(Ember::Format("No level set for mode: {0}", MissionsDifficultyModeName(mode)));
    }
    // Covers a cleared set, where CurrentLevel lies one past the last level: there is nothing to
    // pay, and this is not an error.
    if (level > set->LevelsInRound()) return {};
    if (!set->Levels().ContainsKey(level)) {
        throw Ember::KeyNotFoundException(Ember::Format("No head hunt level: {0}", level));
    }
    const auto* row = set->Levels()[level];
    std::vector<MatchReward> rewards;
    if (row->SoftReward() > 0) {
        rewards.push_back(matchRewardsManager_->CreateReward(*currencyAlias_->Soft(), row->SoftReward(), true));
    }
    if (row->HardReward() > 0) {
        rewards.push_back(matchRewardsManager_->CreateReward(*currencyAlias_->Hard(), row->HardReward(), true));
    }
    return rewards;
}

int32_t MissionsManager2::GetCounter() const { return saveData_->Counter; }

// Changes only the counter. The reward line is not compared with it until the next cleared set or
// the next InitializeSystem.
void MissionsManager2::IncreaseCounter(int32_t value) {
    const int64_t sum = int64_t{saveData_->Counter} + value;
    saveData_->Counter = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void MissionsManager2::ChangeLevelSet(MissionsDifficultyMode mode) {
    MissionsManagerSaveDataDifficulty2& entry = RequireEntry(mode);
    // The lookup can throw, so it comes before Reset; a counter without a matching set then leaves
    // the entry untouched.
    const auto& next = GetLevelSetForCounter(GetModeConfig(mode), entry.Counter);
    entry.Reset();
    entry.CurrentLevelSet = next.Key();
}
bool MissionsManager2::IsVisitedOnResetTimer() const { return saveData_->IsVisitedOnResetTimer; }

const std::vector<MatchReward>* MissionsManager2::GetSavedRewards() const {
    return saveData_->SavedRewards.has_value() ? &*saveData_->SavedRewards : nullptr;
}

std::string MissionsManager2::GetAnalyticsValue(MissionsDifficultyMode mode) {
    switch (mode) {
        case MissionsDifficultyMode::Normal: return "head_hunt_normal";
        case MissionsDifficultyMode::Hard: return "head_hunt_hard";
    }
    throw Ember::ArgumentOutOfRangeException("mode", "Unknown missions difficulty mode");
}

// The formation name stays empty when the set or level row is missing, so incomplete config does
// not stop ApplyReward from paying.
Modes::ApplyRewardsForBattleAnalyticsMetadata MissionsManager2::CreateApplyRewardsForBattleAnalyticsMetadata(
    MissionsDifficultyMode mode) const {
    const int32_t level = RequireEntry(mode).CurrentLevel;
    std::string name;
    if (const auto* set = GetLevelSetConfig(mode); set != nullptr && set->Levels().ContainsKey(level)) {
        name = set->Levels()[level]->FormationKey().value_or("");
    }
    std::string type = mode == MissionsDifficultyMode::Hard ? "hard" : "normal";
    return Modes::ApplyRewardsForBattleAnalyticsMetadata(
        level, std::move(name), std::move(type),
        levelAnalytics_->GetTotalGamesForMode(BattleModeOf(saveData_->SavedMode)));
}

// First half of a battle's payout: works out the rewards and parks them in the save data for
// ApplyReward. Coins from kills are added for a win, or for a loss while the limit manager still
// allows a paid one.
void MissionsManager2::CreateRewards(bool isCancelled, bool isPlayerWin, int32_t coinsForKills,
                                     MissionsDifficultyMode mode, int32_t targetLevel) {
    // Every lookup that can fail runs before the countdown changes.
    MissionsManagerSaveDataDifficulty2& entry = RequireEntry(mode);
    std::vector<MatchReward> rewards;
    if (!isCancelled && isPlayerWin) rewards = GetRewardsForDifficulty(mode, targetLevel);

    const int64_t now = time_->Timestamp();
    // The first battle after the old deadline starts a new countdown, even when that battle is
    // cancelled. With Duration 500 and now 1000 the deadline becomes 1500; a battle at 1200 leaves
    // it alone because 1500 is not below 1200.
    if (entry.ResetTimeTs < now) {
        if (!entry.IsValid()) {
            if (logger_) logger_->LogError("CurrentLevelSet is not set!");
        } else if (const auto* set = GetLevelSetConfig(mode)) {
            entry.ResetTimeTs = static_cast<int32_t>(now + set->Duration());
        } else if (logger_) {
            logger_->LogError("CurrentLevelSet is not valid, key= " + *entry.CurrentLevelSet);
        }
    }
    // A cancelled battle stops here, so rewards saved by an earlier battle stay as they were.
    if (isCancelled) return;

    const int32_t coins = matchRewardsManager_->LimitMoneyFromBattle(BattleModeOf(mode), coinsForKills);
    if (isPlayerWin || limitManager_->IsPayedLoseAvailable()) {
        // Coins are merged into a Money reward the level already gives, so the list does not get a
        // second one: 100 from the level and 30 coins become a single reward of 130.
        const auto money = std::find_if(rewards.begin(), rewards.end(), [](const MatchReward& reward) {
            return reward.MatchRewardType == MatchRewardType::Money;
        });
        if (money != rewards.end()) {
            money->Count += coins;
        } else {
            rewards.push_back(matchRewardsManager_->CreateReward(MatchRewardType::Money, coins, false));
        }
        // Only a loss that really paid coins uses up the allowance; a loss with 0 coins does not.
        if (!isPlayerWin && coins > 0) limitManager_->RegisterPayedLose();
    }
    // An unpaid loss stores an empty list, which still counts as present, so ApplyReward accepts
    // it. Rewards that were saved but not yet applied are overwritten.
    saveData_->SavedRewards = std::move(rewards);
    saveData_->SavedMode = mode;
}

// Second half of the payout: pays what CreateRewards saved, for the mode saved with it, and moves
// the difficulty on after a win. Throws when nothing is saved.
void MissionsManager2::ApplyReward(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    if (!saveData_->SavedRewards.has_value()) {
        throw Ember::GameLogicMetaException("Rewards is not present. Consider using CreateRewards first");
    }
    const MissionsDifficultyMode mode = saveData_->SavedMode;
    // A copy, so the list handed to the services below does not depend on what happens to the
    // saved one.
    const std::vector<MatchReward> saved = *saveData_->SavedRewards;
    const auto& placement = mode == MissionsDifficultyMode::Hard ? MissionsHardPlacement : MissionsNormalPlacement;
    // Paid before RaiseLevel, so the analytics metadata carries the level that was just played and
    // not the next one.
    applyRewardsForBattle_->ApplyRewards(placement, &saved, useAds, useX2, useX4, isPlayerWin, BattleModeOf(mode),
                                         CreateApplyRewardsForBattleAnalyticsMetadata(mode));
    watchAds_->Process(useAds, &saved);
    if (isPlayerWin) {
        RaiseLevel(mode);
        winCriteria_->Process();
    }
    // Clearing the saved rewards means a second call without a new CreateRewards throws instead of
    // paying again.
    saveData_->SavedRewards.reset();
}

// Books one win: the difficulty's level, the progress line and the overall counter each go up by
// one. The overall counter selects the reward line, while entry.Counter counts cleared sets and
// selects the next level set.
void MissionsManager2::RaiseLevel(MissionsDifficultyMode mode) {
    MissionsManagerSaveDataDifficulty2& entry = RequireEntry(mode);
    entry.CurrentLevel += 1;
    saveData_->Progress += 1;
    // Wraps as 32-bit unsigned, then never below 0.
    const auto raised = static_cast<int32_t>(static_cast<uint32_t>(saveData_->Counter) + 1U);
    // At 2147483647 the sum converts to -2147483648, so the counter starts again at 0 instead of
    // staying negative.
    saveData_->Counter = std::max(0, raised);

    const auto* set = GetLevelSetConfig(mode);
    // True once the last level is won: in a round of 5, winning level 5 sets CurrentLevel to 6.
    // The new set is not chosen here but in ProcessNewDay.
    if (set != nullptr && set->LevelsInRound() < entry.CurrentLevel) {
        entry.Counter += 1;
        const std::string link = GetRewardLineForCounter(saveData_->Counter);
        if (saveData_->CurrentRouletteLink != link) RestartLine(link, std::numeric_limits<int32_t>::max());
        setCriteria_->Process();
        publisher_->Publish(EventHeadHuntCycleChanged());
    }
    // Progress is read after a possible restart, so the win that switches the reward line reports
    // a total of 0.
    publisher_->Publish(EventMissionsManagerProgressChanged(1, saveData_->Progress, GetAnalyticsValue(mode)));
}

// Starts the line again with no gathered rewards and takes removal off the progress, never going
// below 0. The level list in memory is left as it is.
void MissionsManager2::RestartLine(const std::string& link, int32_t removal) {
    saveData_->CurrentRouletteLink = link;
    saveData_->GatheredRewards.clear();
    const int64_t left = int64_t{saveData_->Progress} - removal;
    saveData_->Progress = static_cast<int32_t>(std::max<int64_t>(0, left));
}

void MissionsManager2::ApplyOverflow() {
    // Level 1 carries no claim, so a line of 5 levels is complete after 4 gathered rewards. The
    // subtraction is done on signed values; an empty line gives -1, gets past this test and ends
    // in the exception below.
    if (static_cast<int64_t>(saveData_->GatheredRewards.size()) < int64_t{Length()} - 1) return;
    if (currentRewardLevels_.empty()) throw Ember::GameDesignException("No rolls found");
    int32_t top = currentRewardLevels_.front()->RollAmount();
    for (const auto* level : currentRewardLevels_) top = std::max(top, static_cast<int32_t>(level->RollAmount()));
    // Progress beyond the highest level carries into the next round: with 130 collected and a top
    // RollAmount of 100, 30 remain.
    RestartLine(saveData_->CurrentRouletteLink.value_or(""), top);
}

// An unavailable level is ignored without an error, while an available level without a reward row
// throws.
void MissionsManager2::TryReceiveReward(int32_t level) {
    if (!helper_->IsRewardAvailable(level)) return;
    // The reward row is read before the mark, so a level without one changes nothing.
    if (GetLevelReward(level) == nullptr) {
        throw Ember::KeyNotFoundException(Ember::Format("No reward for head hunt progress level: {0}", level));
    }
    receiveHelper_->TryReceiveReward(level);
}

void MissionsManager2::SetVisitOnReset() { saveData_->IsVisitedOnResetTimer = true; }

int32_t MissionsManager2::GetExperience() const { return saveData_->Progress; }

int32_t MissionsManager2::GetLevelData(int32_t arrayIndex) const {
    // Takes an index from 0, unlike GetLevelReward, which counts from 1. A negative index turns
    // into a huge unsigned one, so at() throws for it as well.
    return currentRewardLevels_.at(static_cast<size_t>(arrayIndex))->RollAmount();
}

int32_t MissionsManager2::GetAvailableRewardsCount() const {
    int32_t count = 0;
    // Starts at 2 to match ApplyOverflow, which also leaves the first level out of the claimable
    // rewards.
    for (int32_t level = 2; level <= Length(); ++level) {
        if (helper_->IsRewardAvailable(level)) ++count;
    }
    return count;
}

int32_t MissionsManager2::Length() const { return static_cast<int32_t>(currentRewardLevels_.size()); }

const Model::Configs::IRewardLine* MissionsManager2::GetLevelReward(int32_t contentLevel) const {
    if (contentLevel < 1 || contentLevel > Length()) return nullptr;
    return currentRewardLevels_[static_cast<size_t>(contentLevel - 1)]->RewardIdRef();
}

bool MissionsManager2::IsRewardGathered(int32_t level) const {
    const auto& gathered = saveData_->GatheredRewards;
    return std::find(gathered.begin(), gathered.end(), level) != gathered.end();
}

std::unique_ptr<Support::ExperienceLine::IExperienceLineReceiveRewardCommand>
MissionsManager2::GetReceiveRewardCommand(int32_t level) const {
    return std::make_unique<Missions2ReceiveRewardExperienceCommand>(level);
}

void MissionsManager2::MarkRewardGathered(int32_t level) {
    // The duplicate check matters because ApplyOverflow compares the size of this list with the
    // line length; a level stored twice would close the line early.
    if (!IsRewardGathered(level)) saveData_->GatheredRewards.push_back(level);
    // Gathering the last open reward restarts the line at once, which empties the list again.
    // GetLevelReward still finds the row afterwards, since the level list does not change.
    ApplyOverflow();
}

void MissionsManager2::GatherReward(int32_t level) {
    const auto* reward = GetLevelReward(level);
    if (reward != nullptr) reward->Reward(*locator_, Progression::RewardLineSource::Missions, level);
}

// True when at least one difficulty has moved past level 1 and reached its deadline. A difficulty
// still at level 1 has nothing to start over and never makes a new day due.
bool MissionsManager2::IsNewDay(int64_t timestamp) {
    if (!IsAvailable()) return false;
    for (MissionsDifficultyMode mode : AllModes) {
        const auto* entry = GetDifficulty(mode);
        if (entry != nullptr && entry->CurrentLevel != LevelInitial && timestamp >= entry->ResetTimeTs) return true;
    }
    return false;
}

void MissionsManager2::ProcessNewDay(int64_t timestamp) {
    bool replaced = false;
    for (MissionsDifficultyMode mode : AllModes) {
        const std::string key(MissionsDifficultyModeName(mode));
        if (!saveData_->Missions.ContainsKey(key)) continue;
        MissionsManagerSaveDataDifficulty2& entry = saveData_->Missions.Item(key);
        // The same condition as in IsNewDay, tested per difficulty, so one can be replaced while
        // the other keeps its level and countdown.
        if (entry.CurrentLevel == LevelInitial || timestamp < entry.ResetTimeTs) continue;
        // A missing set must not keep the mode due: log it and wait for the next midnight.
        const Model::Configs::HeadHunt2LevelSetConfig* next = nullptr;
        try {
            // Looked up before Reset, because the handler below needs the old entry intact. A
            // missing mode row throws the same exception type and is handled the same way.
            next = &GetLevelSetForCounter(GetModeConfig(mode), entry.Counter);
        } catch (const Ember::GameDesignException& error) {
            if (logger_) logger_->LogError(error.what());
            entry.ResetTimeTs = static_cast<int32_t>(time_->DayStartAt(1));
            continue;
        }
        entry.Reset();
        entry.CurrentLevelSet = next->Key();
        replaced = true;
    }
    // Both difficulties may be replaced in one pass, but the reset is announced once. Clearing the
    // flag makes the new reset count as unseen until SetVisitOnReset.
    if (replaced) {
        saveData_->IsVisitedOnResetTimer = false;
        publisher_->Publish(EventMissionsManagerReset::Instance());
    }
}

}  // namespace Meta::Managers::Missions2
