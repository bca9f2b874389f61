/*
 * Listens on the service bus for the game-loaded and VIP-activated events and answers both with
 * the same check, which opens the daily-bonus popup when the VIP service reports a bonus for the
 * current cloud time. Initialize has to run before either event arrives, because the check
 * dereferences the two services fetched there.
 */
#include "client/features/lobby/VipServiceClient.h"

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "meta/economy/VipEvents.h"
#include "meta/economy/VipService.h"

namespace Client {

VipServiceClient::VipServiceClient() = default;
VipServiceClient::~VipServiceClient() { TearDown(); }

void VipServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    vipService_ = serviceLocator.GetInstance<Meta::Managers::VipService>();
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
}

void VipServiceClient::InitializeSystem() {
    // A repeated call stops here, so the two handlers are not subscribed a second time.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameLoaded>(this, &VipServiceClient::OnEventGameLoaded);
    bus.Subscribe<Meta::BusEvents::EventVipActivated>(this, &VipServiceClient::OnEventVipActivated);
}

void VipServiceClient::TearDown() {
    // The destructor calls TearDown as well; after an explicit teardown that second call ends here
    // and does not unsubscribe twice.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventGameLoaded>(this, &VipServiceClient::OnEventGameLoaded);
    bus.Unsubscribe<Meta::BusEvents::EventVipActivated>(this, &VipServiceClient::OnEventVipActivated);
}

void VipServiceClient::CheckDailyBonus() {
    if (!vipService_->HasDailyBonus(clock_->Timestamp())) return;
    // The popup belongs to the subscription windows, which this layer does not include.
    const auto setup = UIManager::FindSetupClass(DailyBonusSetup);
    // If no setup class is found under the name, the popup is still opened, with a null setup.
    UIManager::Instance()->ActivatePopupByName(DailyBonusPopup, setup != nullptr ? setup() : nullptr);
}

void VipServiceClient::OnEventGameLoaded(const EventGameLoaded&) { CheckDailyBonus(); }
void VipServiceClient::OnEventVipActivated(const Meta::BusEvents::EventVipActivated&) { CheckDailyBonus(); }

std::string VipServiceClient::GetCaptionBySubscriptionType(const std::string& subscriptionType) {
    return Localization::Get(subscriptionType == "daruv" ? "caption_daruv" : "caption_vip");
}

AbstractReward::~AbstractReward() = default;

}  // namespace Client
