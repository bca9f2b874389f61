#pragma once
// The campaign chests on the device: activates the chests whose timers have run out, and skips a
// chest's waiting time once its rewarded ad was watched.

#include <memory>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class CampaignChestManager;
class EventChestTimeSkipByAds;
}  // namespace Meta::Managers

namespace Client {

class CloudTimeManager;

class ChampaignChestManagerClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                          public virtual IServiceLocationUpdate,
                                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ChampaignChestManagerClient();
    ~ChampaignChestManagerClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Acts on every 30th frame only.
    void UpdateService() override;
    void TearDown() override;
    void OnChestTimeSkipByAds(const Meta::Managers::EventChestTimeSkipByAds& event);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::CampaignChestManager> chests_;
    std::shared_ptr<CloudTimeManager> clock_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ChampaignChestManagerClient, "Client.ChampaignChestManagerClient")
