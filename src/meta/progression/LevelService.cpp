/*
 * Carries a campaign battle from its end to the next level. CreateRewards builds the reward list
 * and parks it in the save; ApplyReward later pays that list, clears it and, on a win, gives the
 * level's bonuses, marks the level completed and moves on through SetLevel, which announces the
 * change. ApplyReward throws unless a list was parked first, and an empty list counts as parked.
 */
#include "meta/progression/LevelService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/RewardSprites.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/LevelServiceSaveData.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using Modes::MatchReward;
using Modes::MatchRewardType;

void LevelService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    matchRewardsManager_ = Detail::Require<MatchRewardsManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    rewardSprites_ = Detail::Require<RewardSprites>(serviceLocator);
    saveData_ =
        &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::LevelServiceSaveData>();
    applyRewardsForBattle_ = Detail::Require<ApplyRewardsForBattle>(serviceLocator);
    playerManager_ = Detail::Require<PlayerManager>(serviceLocator);
    watchAds_ = Detail::Require<WatchAdsCriteriaProcessor>(serviceLocator);
    winCampaign_ = Detail::Require<BasicCriteriaProcessor<CriteriaWinCampaign>>(serviceLocator);
    limitManager_ = Detail::Require<LimitManager>(serviceLocator);
    levelAnalytics_ = Detail::Require<LevelAnalyticsManager>(serviceLocator);
}

// -1 marks the value as not computed yet. With no campaign table or no rows the result is 0, and
// that is kept too.
int32_t LevelService::MaxLevel() {
    if (maxLevel_ == -1) {
        int32_t top = 0;
        if (const auto* table = configManager_->CampaignTable()) {
            for (auto&& entry : *table) top = std::max(top, entry.second->Level());
        }
        maxLevel_ = top;
    }
    return maxLevel_;
}

int32_t LevelService::CurrentLevel() const {
    return playerManager_->CurrentLevel();
}

bool LevelService::IsMaxLevelCompleted() {
    return playerManager_->LastCompletedLevel() >= MaxLevel();
}

void LevelService::SetLevel(int32_t level) {
    // A level past the top is ignored. After a win on a top level of 100, ApplyReward marks 100
    // completed and asks for 101; the current level stays at 100 and IsMaxLevelCompleted is what
    // tells that the line is finished.
    if (level == CurrentLevel() || level > MaxLevel()) return;
    playerManager_->SetCurrentLevel(level, false);
    publisher_->Publish(EventPlayerLevelChanged(level));
    publisher_->Publish(EventLevelCompleted(level));
}

void LevelService::CreateRewards(bool isCancelled, bool isPlayerWin, int32_t coinsForKills, int32_t completedLevel) {
    // A cancelled battle leaves whatever list is already saved untouched.
    if (isCancelled) return;
    if (IsMaxLevelCompleted()) {
        // Empty rather than absent: ApplyReward throws on an absent list, so a finished campaign
        // still needs one to close its battle.
        saveData_->SavedRewards = std::vector<MatchReward>();
        return;
    }
    std::vector<MatchReward> rewards;
    if (isPlayerWin) {
        if (std::optional<MatchReward> extra = matchRewardsManager_->GetCampaignReward(completedLevel)) {
            rewards.push_back(std::move(*extra));
        }
    }
    // The cap covers only the gold for kills; the level's extra reward is added in full.
    const int32_t coins = matchRewardsManager_->LimitMoneyFromBattle(Modes::BattleMode::Campaign, coinsForKills);
    // A win pays without touching the daily allowance, while a loss pays only as long as some of
    // it is left.
    if (isPlayerWin || limitManager_->IsPayedLoseAvailable()) {
        const auto money = std::find_if(rewards.begin(), rewards.end(), [](const MatchReward& reward) {
            return reward.MatchRewardType == MatchRewardType::Money;
        });
        // Kill gold joins an existing money entry: an extra reward of 200 and 50 coins from kills
        // become one entry of 250. Otherwise it gets its own entry, even for 0 coins.
        if (money != rewards.end()) {
            money->Count += coins;
        } else {
            rewards.push_back(matchRewardsManager_->CreateReward(MatchRewardType::Money, coins, false));
        }
        // A loss that earned no coins does not use up the allowance. The allowance is spent here,
        // when the rewards are made, not when they are paid.
        if (coins > 0 && !isPlayerWin) limitManager_->RegisterPayedLose();
    }
    saveData_->SavedRewards = std::move(rewards);
}

void LevelService::ApplyReward(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    if (!saveData_->SavedRewards.has_value()) {
        throw Ember::GameLogicMetaException("Rewards is not present. Consider using CreateRewards first");
    }
    // Refers into the save, so the list must not be reset until the payment and the ads criterion
    // have both read it.
    const std::vector<MatchReward>& saved = *saveData_->SavedRewards;
    applyRewardsForBattle_->ApplyRewards(placement_, &saved, useAds, useX2, useX4, isPlayerWin,
                                         Modes::BattleMode::Campaign, CreateApplyRewardsForBattleAnalyticsMetadata());
    watchAds_->Process(useAds, &saved);
    if (isPlayerWin) winCampaign_->Process();
    saveData_->SavedRewards.reset();
    if (isPlayerWin) {
        // Read once before SetLevel moves on: the bonuses and the completed mark belong to the
        // level just won, not to the next one.
        const int32_t level = CurrentLevel();
        matchRewardsManager_->GiveBonuses(matchRewardsManager_->GetCampaignBonuses(level));
        playerManager_->SetLastCompletedLevel(level);
        SetLevel(level + 1);
    }
}

// Points into the save; the next ApplyReward or CreateRewards can invalidate it.
const std::vector<MatchReward>* LevelService::GetSavedRewards() const {
    return saveData_->SavedRewards.has_value() ? &*saveData_->SavedRewards : nullptr;
}

const Model::Configs::CampaignConfig* LevelService::GetCampaignConfig(int32_t level) {
    const auto* table = configManager_->CampaignTable();
    if (table == nullptr) return nullptr;
    for (auto&& entry : *table) {
        if (entry.second->Level() == level) return entry.second;
    }
    // No row matches the level, so the top level's row stands in for it.
    const int32_t top = MaxLevel();
    for (auto&& entry : *table) {
        if (entry.second->Level() == top) return entry.second;
    }
    return nullptr;
}

Modes::ApplyRewardsForBattleAnalyticsMetadata LevelService::CreateApplyRewardsForBattleAnalyticsMetadata() {
    // ApplyReward calls this before it moves the level, so the analytics name the level that was
    // fought.
    const int32_t level = CurrentLevel();
    const Model::Configs::CampaignConfig* row = GetCampaignConfig(level);
    std::string name = row != nullptr ? row->FormationKey().value_or("") : "";
    return Modes::ApplyRewardsForBattleAnalyticsMetadata(
        level, std::move(name), "normal", levelAnalytics_->GetTotalGamesForMode(Modes::BattleMode::Campaign));
}

}  // namespace Meta::Managers
