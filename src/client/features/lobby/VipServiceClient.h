#pragma once
// The subscriptions on the device: opens the daily-bonus popup when a bonus is due, and names
// a subscription type for the screens.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class VipService;
}
namespace Meta::BusEvents {
class EventVipActivated;
}

namespace Client {

class CloudTimeManager;
class EventGameLoaded;

class VipServiceClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                               public virtual Meta::Core::ServiceLocation::IServiceLocationInitialize,
                               public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr const char* DailyBonusPopup = "Client.UIPopupVipDailyBonus";
    static constexpr const char* DailyBonusSetup = "Client.UISetupPopupVipDailyBonus";

    VipServiceClient();
    ~VipServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void InitializeSystem() override;
    void TearDown() override;

    void CheckDailyBonus();
    void OnEventGameLoaded(const EventGameLoaded& event);
    void OnEventVipActivated(const Meta::BusEvents::EventVipActivated& event);

    // "daruv" gives the Daruv caption; every other type the VIP one.
    static std::string GetCaptionBySubscriptionType(const std::string& subscriptionType);

private:
    std::shared_ptr<Meta::Managers::VipService> vipService_;
    std::shared_ptr<CloudTimeManager> clock_;
    bool subscribed_ = false;
};

// The subscription feature's settings asset base: no members, and no kind derives from it yet.
class AbstractReward : public BaseSettingsAsset {
public:
    ~AbstractReward() override = 0;

protected:
    AbstractReward() = default;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::VipServiceClient, "Client.VipServiceClient")
EMBER_TYPE_NAME(Client::AbstractReward, "Client.AbstractReward")
