#pragma once
// Announces once per filling that the idle income store is full.

#include <memory>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class PassiveRewardManager;
class EventPassiveReward;
}  // namespace Meta::Managers

namespace Client {

class CloudTimeManager;

class PassiveRewardManagerClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                         public virtual IServiceLocationUpdate,
                                         public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    PassiveRewardManagerClient();
    ~PassiveRewardManagerClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Acts on every 30th frame only, while nothing was announced since the last collection.
    void UpdateService() override;
    void TearDown() override;
    void OnPassiveReward(const Meta::Managers::EventPassiveReward& event);

private:
    std::shared_ptr<Meta::Managers::PassiveRewardManager> passiveRewards_;
    std::shared_ptr<CloudTimeManager> clock_;
    bool notified_ = false;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PassiveRewardManagerClient, "Client.PassiveRewardManagerClient")
