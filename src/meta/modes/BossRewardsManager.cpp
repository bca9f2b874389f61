/*
 * Pays for boss hunt battles and seasons and keeps the season history in the save record. A
 * battle's damage selects a tier, whose amounts become a reward list passed to
 * ApplyRewardsForBattle. Season entries arrive through UpdateSeasons or
 * CreateRewardEntryIfAvailable, and ApplySeasonReward later pays them and marks them completed.
 * The stored battle timestamp and the completed flag are what stop a repeated payout. Initialize
 * must run first, since the other members use the services and save pointer it sets.
 */
#include "meta/modes/BossRewardsManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/BossBattleRewardConfig.h"
#include "config/battle/BossConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MatchReward.h"
#include "services/ILogger.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Modes::BossFightSaveData;
using Modes::MatchReward;

// Each placement gets a token object of its own, so the two can be told apart by pointer.
BossRewardsManager::BossRewardsManager()
    : BossRewardPlacement(std::make_shared<const Core::PlacementToken>()),
      SeasonRewardPlacement(std::make_shared<const Core::PlacementToken>()) {}

void BossRewardsManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    // Borrowed from the save data provider; every write through this pointer changes the saved
    // record directly.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::HonorHunt::HonorHuntEventSaveData>();
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    matchRewards_ = Detail::Require<MatchRewardsManager>(serviceLocator);
    applyRewards_ = Detail::Require<ApplyRewardsForBattle>(serviceLocator);
    signatureValidator_ = Detail::Require<ISignatureValidator>(serviceLocator);
    watchAds_ = Detail::Require<WatchAdsCriteriaProcessor>(serviceLocator);
    playHonorHunt_ = Detail::Require<BasicCriteriaProcessor<CriteriaPlayHonorHunt>>(serviceLocator);
    levelAnalytics_ = Detail::Require<LevelAnalyticsManager>(serviceLocator);
    logger_ = Detail::Require<ILogger>(serviceLocator);
}

const Model::Configs::BossBattleRewardConfig* BossRewardsManager::GetDamageReward(
    int32_t damage, const Model::Configs::BossConfig& bossConfig) {
    const Model::Configs::BossBattleRewardConfig* reached = nullptr;
    for (const Model::Configs::BossBattleRewardConfig* row : bossConfig.BattleRewards()) {
        // Stops at the first threshold not below the damage, which requires the rows to be in
        // ascending order. With thresholds 100, 200 and 300, a damage of 201 returns the 200 row,
        // exactly 200 returns the 100 row, and 100 returns null.
        if (row->Damage() >= damage) break;
        reached = row;
    }
    return reached;
}

// An absent key is looked up as an empty string, and a missing table is reported as a missing key.
const Model::Configs::BossConfig& BossRewardsManager::Boss(const std::optional<std::string>& key) const {
    auto* table = configManager_->BossTable();
    if (table == nullptr) throw Ember::KeyNotFoundException("No boss table for boss: " + key.value_or(""));
    return *table->Item(key.value_or(""));
}

Modes::ApplyRewardsForBattleAnalyticsMetadata BossRewardsManager::CreateApplyRewardsForBattleAnalyticsMetadata(
    const std::optional<std::string>& bossConfigKey) const {
    const std::string key = bossConfigKey.value_or("");
    return Modes::ApplyRewardsForBattleAnalyticsMetadata(
        saveData_->CurrentSeason, 1, key, key, levelAnalytics_->GetTotalGamesForMode(Modes::BattleMode::HonorHunt));
}

void BossRewardsManager::ApplyBattleReward(const std::optional<std::string>& bossConfigKey, int32_t damage,
                                           bool isPlayerWin, int64_t timestamp, bool useAds, bool useX2,
                                           bool useX4) {
    // The tier is looked up before the timestamp is checked, so a battle below the first tier
    // returns quietly even with an old timestamp, and does not count towards the criteria below.
    const Model::Configs::BossBattleRewardConfig* row = GetDamageReward(damage, Boss(bossConfigKey));
    if (row == nullptr) return;
    // Equal timestamps are refused too: after a payout at 500, another at 500 throws and 501
    // passes. Battles must therefore be paid in strictly increasing time order.
    if (saveData_->LastBattleRewardsTimestamp >= timestamp) {
        throw Ember::GameLogicMetaException("Attempt to apply rewards from past");
    }
    std::vector<MatchReward> rewards;
    // Checks the amount before the currency, so a missing alias is an error only when the tier
    // actually pays that currency.
    auto add = [&](Model::Configs::CurrencyConfig* currency, int32_t amount, const char* what) {
        if (amount <= 0) return;
        if (currency == nullptr) throw Ember::GameDesignException(Ember::Format("No {0} currency alias", what));
        rewards.push_back(matchRewards_->CreateReward(*currency, amount, false));
    };
    add(currencyAlias_->Soft(), row->SoftReward(), "soft");
    add(currencyAlias_->HuntMedal(), row->HuntMedalReward(), "hunt medal");
    const Modes::ApplyRewardsForBattleAnalyticsMetadata metadata =
        CreateApplyRewardsForBattleAnalyticsMetadata(bossConfigKey);
    MatchRewardsManager::CheckRewardTypes(rewards);
    // Stored before the payout starts, so a second call with the same timestamp is refused even if
    // a later step throws.
    saveData_->LastBattleRewardsTimestamp = timestamp;
    applyRewards_->ApplyRewards(BossRewardPlacement, &rewards, useAds, useX2, useX4, isPlayerWin,
                                Modes::BattleMode::HonorHunt, metadata);
    playHonorHunt_->Process();
    // Receives the same list that ApplyRewards was given by pointer, so it sees any change made to
    // the list there.
    watchAds_->Process(useAds, &rewards);
}

// Creates the history map on first use, so the callers that write can rely on it being there.
// Const queries go through HasEventEntry instead, which leaves an absent map absent.
SaveData::HonorHunt::HonorHuntEventSaveData::SeasonMap& BossRewardsManager::History() {
    if (!saveData_->SeasonHistory.has_value()) saveData_->SeasonHistory.emplace();
    return *saveData_->SeasonHistory;
}

void BossRewardsManager::CreateRewardEntryIfAvailable(int32_t seasonNumber, int64_t startAt, int64_t endAt,
                                                      int32_t place, const std::optional<RewardMap>& rewards) {
    auto& history = History();
    if (history.ContainsKey(seasonNumber)) return;
    history.Add(seasonNumber, BossFightSaveData(seasonNumber, false, startAt, endAt, place, rewards,
                                                Ember::Format("dummy_signature_{0}", seasonNumber)));
}

void BossRewardsManager::ApplySeasonReward(int32_t seasonNumber, const Economy::CurrencyChangeInfo& changeInfo) {
    auto& history = History();
    if (!history.ContainsKey(seasonNumber)) {
        logger_->LogWarning(Ember::Format(
            "Attempt to get reward from seasonNumber: {0}, entry is not found in History!", seasonNumber));
        return;
    }
    BossFightSaveData& entry = history.Item(seasonNumber);
    // This check makes the payout happen once: the flag set at the end of the first successful
    // call sends later calls out here.
    if (entry.EventCompleted()) {
        logger_->LogWarning(
            Ember::Format("Attempt to get reward from seasonNumber: {0}, event is already completed!", seasonNumber));
        return;
    }
    if (entry.Rewards().has_value()) {
        auto* table = configManager_->CurrencyTable();
        for (auto&& [currencyKey, amount] : *entry.Rewards()) {
            Model::Configs::CurrencyConfig* currency = nullptr;
            // A currency key that the table does not hold is skipped, and the remaining rewards
            // are still paid.
            if (table == nullptr || !table->TryGetValue(currencyKey, currency) || currency == nullptr) continue;
            rewardManager_->AddCurrencyDelayed(*currency, amount, SeasonRewardPlacement, changeInfo);
        }
    }
    // Set only after the loop, and also for a season without rewards, which then counts as
    // completed.
    entry.SetEventCompleted(true);
}

void BossRewardsManager::UpdateSeasons(const std::vector<BossFightSaveData>& seasonHistory,
                                       int32_t lastCompletedSeason, int32_t currentSeason) {
    // Validation has its own pass, so an entry that fails throws before the history or the season
    // numbers change.
    for (const BossFightSaveData& season : seasonHistory) {
        signatureValidator_->Validate(season).ThrowIfFaulted();
    }
    auto& history = History();
    for (const BossFightSaveData& season : seasonHistory) {
        // If the incoming list names a season twice, the first entry is kept. Keeping existing
        // entries also preserves their completed flag, so a fresh report cannot reopen a paid
        // season.
        if (!history.ContainsKey(season.SeasonNumber())) history.Add(season.SeasonNumber(), season);
    }
    // Both numbers are overwritten on each successful call, even when the list is empty or adds
    // nothing new.
    saveData_->CurrentSeason = currentSeason;
    saveData_->LastCompletedSeason = lastCompletedSeason;
}

bool BossRewardsManager::HasEventEntry(int32_t seasonNumber) const {
    return saveData_->SeasonHistory.has_value() && saveData_->SeasonHistory->ContainsKey(seasonNumber);
}

bool BossRewardsManager::IsEventCompleted(int32_t seasonNumber) const {
    // HasEventEntry has to be tested first, as it guards both the optional map and the lookup.
    // False therefore means either an unknown season or one not yet completed.
    return HasEventEntry(seasonNumber) && saveData_->SeasonHistory->Item(seasonNumber).EventCompleted();
}

}  // namespace Meta::Managers
