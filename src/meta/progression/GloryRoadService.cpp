/*
 * Runs the glory road, where the player's army rating is the experience and the config rows,
 * sorted by power, are the levels. Progress starts once the lock content is unlocked. From then on
 * a rating update stores the current value, raises the saved maximum when it is beaten, reaches
 * the rewards up to that maximum and publishes the events. Collaborators are resolved on first
 * use, so a method that touches levels_ directly must first make a call that resolves them.
 */
#include "meta/progression/GloryRoadService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/GloryRoadConfig.h"
#include "config/economy/IRewardGloryRoad.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using Model::Configs::GloryRoadConfig;

void GloryRoadService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
}

void GloryRoadService::EnsureResolved() {
    if (resolved_) return;
    saveData_ =
        &Detail::Require<SaveData::ISaveDataProvider>(*serviceLocator_)->GetRequired<SaveData::GloryRoadManagerSaveData>();
    contentManager_ = Detail::Require<ContentManager>(*serviceLocator_);
    namedRewards_ = Detail::Require<NamedRewardsManager>(*serviceLocator_);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(*serviceLocator_);
    armyPower_ = Detail::Require<ArmyPowerCalculator>(*serviceLocator_);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(*serviceLocator_);
    const Model::Configs::AliasConfig* alias = configManager_->Alias();
    lockContent_ = alias != nullptr ? alias->ContentGloryRoadIdRef() : nullptr;
    // The resolved flag is set last, so an exception partway makes the next call start over;
    // clearing here keeps that retry from adding rows twice.
    levels_.clear();
    if (const auto* table = configManager_->GloryRoadTable()) {
        for (auto&& [key, row] : *table) levels_.push_back(row);
    }
    // A level is a row's position in this order plus 1, and the save stores claims by that number.
    // The stable sort keeps rows of equal power in table order, so their levels don't swap.
    std::stable_sort(levels_.begin(), levels_.end(),
                     [](const GloryRoadConfig* a, const GloryRoadConfig* b) { return a->Power() < b->Power(); });
    resolved_ = true;
}

const std::vector<const GloryRoadConfig*>& GloryRoadService::Levels() {
    EnsureResolved();
    return levels_;
}

void GloryRoadService::InitializeSystem() {
    EnsureResolved();
    // Once true, availability isn't tested again. With no lock content in the config the road
    // stays closed.
    if (!isAvailable_) isAvailable_ = lockContent_ != nullptr && contentManager_->IsUnlocked(*lockContent_);
    if (!isAvailable_) return;
    UpdateExperience();
    UpdateRewards();
}

void GloryRoadService::OnContentUnlocked(const Model::Configs::ContentConfig& content, bool isUnlocked) {
    if (!isUnlocked || isAvailable_) return;
    EnsureResolved();
    // Compared by address, so the argument must be the very config row that the alias refers to.
    if (&content != lockContent_) return;
    isAvailable_ = true;
    UpdateExperience();
    UpdateRewards();
}

void GloryRoadService::UpdateExperience() {
    // Availability is only ever granted after the collaborators were resolved.
    if (!isAvailable_) return;
    const int32_t rating = armyPower_->CalculatePlayerRating();
    // Read before it can be overwritten, because the level event compares against the former
    // maximum. With powers 100, 200 and 300 and a maximum of 250, ratings of 150 or 280 send no
    // level event, while 320 sends 2 to 3.
    const int32_t oldMaximum = saveData_->MaxReachedExperience;
    saveData_->Experience = rating;
    const int32_t prevLevel = GetLevelByExperience(oldMaximum);
    const int32_t currentLevel = GetLevelByExperience(rating);
    if (rating > oldMaximum) {
        saveData_->MaxReachedExperience = rating;
        ReachLevels();
        bus_->Publish(BusEvents::EventGloryRoadMaxExperienceChanged(rating));
    }
    bus_->Publish(BusEvents::EventGloryRoadExperienceChanged(rating));
    if (prevLevel < currentLevel) bus_->Publish(BusEvents::EventGloryRoadLevelChanged(prevLevel, currentLevel));
}

void GloryRoadService::ReachLevels() {
    for (const GloryRoadConfig* row : Levels()) {
        // Ascending power lets the walk stop at the first row out of reach. The maximum must
        // already be stored, and lower rows get Reach again each time it rises.
        if (row->Power() > saveData_->MaxReachedExperience) break;
        if (const auto* reward = row->RewardIdRef()) reward->Reach(*serviceLocator_);
    }
}

void GloryRoadService::UpdateRewards() {
    EnsureResolved();
    const int32_t reached = GetMaxReachedLevel();
    for (int32_t level = 1; level <= reached; ++level) {
        const GloryRoadConfig* row = levels_[static_cast<size_t>(level - 1)];
        if (const auto* reward = row->RewardIdRef()) reward->Reach(*serviceLocator_);
        const Model::Configs::NamedRewardConfig* named = row->NamedRewardRef();
        // A claimed level whose named reward is no longer held becomes claimable again: its mark
        // is dropped, and the next claim sets the named reward anew.
        if (named != nullptr && !namedRewards_->Contains(*named)) {
            auto& gathered = saveData_->GatheredRewards;
            gathered.erase(std::remove(gathered.begin(), gathered.end(), level), gathered.end());
        }
    }
}

void GloryRoadService::ReceiveReward(int32_t level) {
    EnsureResolved();
    if (level < 1) throw Ember::GameLogicMetaException(Ember::Format("Invalid glory road level {0}", level));
    if (IsRewardGathered(level)) {
        throw Ember::GameLogicMetaException(Ember::Format("Reward is already gathered, level {0}", level));
    }
    const int32_t reached = GetMaxReachedLevel();
    if (reached < level) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Level is not enough, requested: {0}, current: {1}", level, reached));
    }
    const GloryRoadConfig* row = levels_[static_cast<size_t>(level - 1)];
    const Model::Configs::IRewardGloryRoad* reward = row->RewardIdRef();
    if (reward == nullptr) throw Ember::GameDesignException("Glory road level " + row->Key() + " has no reward");
    // The mark follows the check and the grant, so an exception from either leaves the level
    // unclaimed. The event goes out last, when subscribers can already see the claim in the save.
    reward->CheckReward(*serviceLocator_, level);
    reward->Reward(*serviceLocator_, level);
    saveData_->GatheredRewards.push_back(level);
    if (const auto* named = row->NamedRewardRef()) namedRewards_->SetReward(*named);
    bus_->Publish(BusEvents::EventGloryRoadRewardGathered(row, level));
}

bool GloryRoadService::IsRewardGathered(int32_t level) {
    EnsureResolved();
    const auto& gathered = saveData_->GatheredRewards;
    return std::find(gathered.begin(), gathered.end(), level) != gathered.end();
}

int32_t GloryRoadService::CurrentMaxLevel() { return static_cast<int32_t>(Levels().size()); }

int32_t GloryRoadService::GetMaxReachedExperience() {
    EnsureResolved();
    return saveData_->MaxReachedExperience;
}

int32_t GloryRoadService::GetCurrentExperience() {
    EnsureResolved();
    return saveData_->Experience;
}

// The index of the first row above the experience equals the number of rows reached, which is the
// 1-based level. Powers 100 and 200 give 0 for 99, 1 for 100 and 2 for 200 or more; an empty table
// gives 0.
int32_t GloryRoadService::GetLevelByExperience(int32_t experience) {
    const auto& levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->Power() > experience) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(levels.size());
}

const GloryRoadConfig* GloryRoadService::GetLevelReward(int32_t level) {
    if (level < 1 || level > CurrentMaxLevel()) return nullptr;
    return levels_[static_cast<size_t>(level - 1)];
}

int32_t GloryRoadService::GetExperienceForLevel(int32_t level) {
    const GloryRoadConfig* row = GetLevelReward(level);
    return row != nullptr ? row->Power() : -1;
}

int32_t GloryRoadService::GetExperienceForNextLevel(int32_t level) {
    const auto& levels = Levels();
    if (levels.empty()) return -1;
    if (level >= 0 && level < static_cast<int32_t>(levels.size())) return levels[static_cast<size_t>(level)]->Power();
    return levels.back()->Power();
}

int32_t GloryRoadService::GetLevelExperienceByExperience(int32_t experience) {
    return experience - GetExperienceForLevel(GetLevelByExperience(experience));
}

bool GloryRoadService::HasAnyEligibleRewards() { return CountEligibleRewards() > 0; }

int32_t GloryRoadService::CountEligibleRewards() {
    int32_t count = 0;
    const int32_t reached = GetMaxReachedLevel();
    for (int32_t level = 1; level <= reached; ++level) {
        if (!IsRewardGathered(level)) ++count;
    }
    return count;
}

int32_t GloryRoadService::GetFirstEligibleRewardLevel() {
    // Walking down makes the highest unclaimed level win; -1 means that nothing is left to claim.
    for (int32_t level = GetMaxReachedLevel(); level >= 1; --level) {
        if (!IsRewardGathered(level)) return level;
    }
    return -1;
}

// Looks downward from previousLevel itself, and true marks a hit on that walk. Otherwise it starts
// over from the highest unclaimed level with false. If only 2 and 5 are unclaimed out of 5
// reached, 4 gives 2 with true, and 1 gives 5 with false.
std::pair<int32_t, bool> GloryRoadService::GetNextFirstEligibleRewardLevel(int32_t previousLevel) {
    for (int32_t level = previousLevel; level >= 1; --level) {
        if (!IsRewardGathered(level)) return {level, true};
    }
    return {GetFirstEligibleRewardLevel(), false};
}

std::pair<int32_t, bool> GloryRoadService::GetPrevFirstEligibleRewardLevel(int32_t previousLevel) {
    const int32_t reached = GetMaxReachedLevel();
    for (int32_t level = previousLevel; level <= reached; ++level) {
        if (IsRewardGathered(level)) continue;
        if (level >= 0) return {level, true};
        break;
    }
    return {GetFirstEligibleRewardLevel(), false};
}

// Goes through the whole table, so shortcut levels the player hasn't reached count too. The
// highest unclaimed one wins, and none is reported as 0, not -1.
int32_t GloryRoadService::GetFirstEligibleSpecialRewardLevel() {
    for (int32_t level = CurrentMaxLevel(); level >= 1; --level) {
        if (levels_[static_cast<size_t>(level - 1)]->IsShortcut() && !IsRewardGathered(level)) return level;
    }
    return 0;
}

std::vector<int32_t> GloryRoadService::GetSpecialRewards() {
    std::vector<int32_t> levels;
    // This call also fills levels_, which the loop then indexes directly.
    const int32_t count = CurrentMaxLevel();
    for (int32_t level = 1; level <= count; ++level) {
        if (levels_[static_cast<size_t>(level - 1)]->IsShortcut() && !IsRewardGathered(level)) levels.push_back(level);
    }
    return levels;
}

}  // namespace Meta::Managers
