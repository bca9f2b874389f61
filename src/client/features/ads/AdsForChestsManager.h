#pragma once
// Skips a campaign chest's waiting time for a watched rewarded ad, a few times per reset period.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class CampaignChestManager;
}
namespace Model::Configs {
class CampaignChestConfig;
}

namespace Client {

class AdsForChestsManager final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t MaxTimes = 3;
    static constexpr const char* AdsPlacement = "skipLootBoxTime";

    AdsForChestsManager();
    ~AdsForChestsManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    int32_t TimesLeft() const;
    // Unix seconds at which the count resets.
    int64_t AdsResetTime() const;
    // Through the ad wrapper, which requests nothing before the consent outcome; a failed ad
    // does nothing.
    void WatchAdsForChest(const Model::Configs::CampaignChestConfig& chestConfig);

private:
    std::shared_ptr<Meta::Managers::CampaignChestManager> chests_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AdsForChestsManager, "Client.AdsForChestsManager")
