#pragma once
// The campaign line: the level the player fights next, the rewards of a campaign battle
// (made right after it, paid when the result window closes) and the level's bonuses.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CampaignConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

namespace SaveData {
class LevelServiceSaveData;
}

class ApplyRewardsForBattle;
class CriteriaWinCampaign;
class LevelAnalyticsManager;
class LimitManager;
class MatchRewardsManager;
class PlayerManager;
class RewardSprites;
class WatchAdsCriteriaProcessor;
template <class T>
class BasicCriteriaProcessor;

class LevelService : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The largest campaign level, computed on first read and kept.
    int32_t MaxLevel();
    // Never below 1.
    int32_t CurrentLevel() const;
    bool IsMaxLevelCompleted();

    // The current level, the top one, or a move to the same level changes nothing.
    virtual void SetLevel(int32_t level);
    void CreateRewards(bool isCancelled, bool isPlayerWin, int32_t coinsForKills, int32_t completedLevel);
    void ApplyReward(bool useAds, bool useX2, bool useX4, bool isPlayerWin);

    // Null when nothing waits.
    const std::vector<Modes::MatchReward>* GetSavedRewards() const;
    // The level's first row, else the first row of the top level; null without rows.
    const Model::Configs::CampaignConfig* GetCampaignConfig(int32_t level);
    Modes::ApplyRewardsForBattleAnalyticsMetadata CreateApplyRewardsForBattleAnalyticsMetadata();

    // Where the client files this service's battle rewards.
    const Core::PlacementTokenPtr& Placement() const { return placement_; }

private:
    int32_t maxLevel_ = -1;
    std::shared_ptr<MatchRewardsManager> matchRewardsManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<RewardSprites> rewardSprites_;
    SaveData::LevelServiceSaveData* saveData_ = nullptr;
    std::shared_ptr<ApplyRewardsForBattle> applyRewardsForBattle_;
    std::shared_ptr<PlayerManager> playerManager_;
    std::shared_ptr<WatchAdsCriteriaProcessor> watchAds_;
    std::shared_ptr<BasicCriteriaProcessor<CriteriaWinCampaign>> winCampaign_;
    std::shared_ptr<LimitManager> limitManager_;
    std::shared_ptr<LevelAnalyticsManager> levelAnalytics_;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LevelService, "Meta.Managers.LevelService")
