#pragma once
// The premium campaign: a bought task set pays gems as the campaign advances; the set's
// follow-up offer, once every task is claimed, starts the next set when it is added.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"
#include "services/progression/IPremiumCampaignService.h"

namespace Model::Configs {
class IConfigManager;
class PremiumCampaignTaskConfig;
class PremiumCampaignTaskSetConfig;
class OfferPremiumCampaignConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CurrencyAlias;
class ICommandTimeManager;
class IOfferService;
class IPlayerManager;
class IRewardManager;
namespace SaveData {
class PremiumCampaignRewardsServiceSaveData;
}

class PremiumCampaignService : public IPremiumCampaignService,
                               public Core::ServiceLocation::IServiceLocation,
                               public Core::ServiceLocation::IServiceLocationInitialize {
public:
    using Task = const Model::Configs::PremiumCampaignTaskConfig*;
    using TaskList = std::vector<Task>;

    static constexpr int32_t TotalRewardsCount = 5;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // A finished set retries its follow-up offer; any other set is loaded.
    void InitializeSystem() override;

    void ActivateNewTaskSet(const std::string& taskSetKey) override;
    void BuyCurrentTaskSet() override;
    void GatherReward(int32_t level);

    bool IsBought() const;
    bool IsRewardGathered(int32_t level) const;
    const TaskList& GetTasks();
    int32_t GetCurrentExperience();
    int32_t GetCurrentLevel();
    int32_t GetLevelByExperience(int32_t experience);
    int32_t GetExperienceForLevel(int32_t contentLevel);
    int32_t GetCurrentLevelExperience();
    int32_t GetExperienceForNextLevel(int32_t contentLevel);
    bool IsRewardAvailable(int32_t level);
    int32_t CountEligibleRewards();
    bool IsAllRewardsAvailable() override;
    bool IsAnyRewardAvailable();
    // Null when the current set has no follow-up offer or its set is not in the table.
    std::unique_ptr<TaskList> GetNextTasks();
    const Core::PlacementTokenPtr& RewardPlacement() const { return placement_; }

private:
    const Model::Configs::PremiumCampaignTaskSetConfig& RequireSet(const std::string& key) const;
    TaskList TasksOf(const std::string& setKey) const;
    // Loads the set named by the section when nothing is cached.
    void CheckSet();
    // The follow-up offer row of a set: null when the chain ends there.
    const Model::Configs::OfferPremiumCampaignConfig* NextOfferOf(const std::string& setKey) const;
    void AddNextOffer(const Model::Configs::OfferPremiumCampaignConfig* offer);
    bool IsAllRewardsGathered(const std::string& taskSetKey) const;

    SaveData::PremiumCampaignRewardsServiceSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<IPlayerManager> playerManager_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<IOfferService> offers_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    int32_t maxCampaignLevel_ = 0;
    // In memory only, rebuilt from the section's key.
    const Model::Configs::PremiumCampaignTaskSetConfig* currentSet_ = nullptr;
    TaskList tasks_;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PremiumCampaignService, "Meta.Managers.PremiumCampaignService")
