#pragma once
// The boss hunt's rewards: each battle's pay by the damage tier it reached, and the season
// rewards of the boss seasons the server reported.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/BossFightSaveData.h"
#include "records/modes/HonorHuntEventSaveData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BossBattleRewardConfig;
class BossConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Managers {

class ApplyRewardsForBattle;
class CurrencyAlias;
class ILogger;
class IRewardManager;
class ISignatureValidator;
class LevelAnalyticsManager;
class MatchRewardsManager;
class WatchAdsCriteriaProcessor;
class CriteriaPlayHonorHunt;
template <class T>
class BasicCriteriaProcessor;

class BossRewardsManager : public Core::ServiceLocation::IServiceLocation {
public:
    using RewardMap = Modes::BossFightSaveData::RewardMap;

    BossRewardsManager();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The last tier whose threshold is strictly below the damage; null when none is.
    static const Model::Configs::BossBattleRewardConfig* GetDamageReward(int32_t damage,
                                                                         const Model::Configs::BossConfig& bossConfig);
    // A damage that reaches no tier changes nothing; otherwise the whole list is built before
    // the timestamp is stored, so a failure leaves it.
    void ApplyBattleReward(const std::optional<std::string>& bossConfigKey, int32_t damage, bool isPlayerWin,
                           int64_t timestamp, bool useAds, bool useX2, bool useX4);
    Modes::ApplyRewardsForBattleAnalyticsMetadata CreateApplyRewardsForBattleAnalyticsMetadata(
        const std::optional<std::string>& bossConfigKey) const;

    // An existing entry of the season is left as it is.
    void CreateRewardEntryIfAvailable(int32_t seasonNumber, int64_t startAt, int64_t endAt, int32_t place,
                                      const std::optional<RewardMap>& rewards);
    // Pays once; a season missing or already completed is only logged.
    void ApplySeasonReward(int32_t seasonNumber, const Economy::CurrencyChangeInfo& changeInfo);
    // Every entry is validated before any is added; entries already present stay as they are.
    void UpdateSeasons(const std::vector<Modes::BossFightSaveData>& seasonHistory, int32_t lastCompletedSeason,
                       int32_t currentSeason);

    bool HasEventEntry(int32_t seasonNumber) const;
    bool IsEventCompleted(int32_t seasonNumber) const;

    const Core::PlacementTokenPtr BossRewardPlacement;
    const Core::PlacementTokenPtr SeasonRewardPlacement;

private:
    SaveData::HonorHunt::HonorHuntEventSaveData::SeasonMap& History();
    const Model::Configs::BossConfig& Boss(const std::optional<std::string>& key) const;

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    SaveData::HonorHunt::HonorHuntEventSaveData* saveData_ = nullptr;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<MatchRewardsManager> matchRewards_;
    std::shared_ptr<ApplyRewardsForBattle> applyRewards_;
    std::shared_ptr<ISignatureValidator> signatureValidator_;
    std::shared_ptr<WatchAdsCriteriaProcessor> watchAds_;
    std::shared_ptr<BasicCriteriaProcessor<CriteriaPlayHonorHunt>> playHonorHunt_;
    std::shared_ptr<LevelAnalyticsManager> levelAnalytics_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::BossRewardsManager, "Meta.Managers.BossRewardsManager")
