/*
 * Shows ads through a component attached to this object's node and tracks a time window during
 * which an ad call counts as running. Initialization has to come first, since it creates the
 * component that the show methods use. An active subscription turns a rewarded ad into an
 * immediate success and suppresses interstitials.
 */
#include "client/features/ads/AdWrapper.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/AdEvents.h"
#include "client/features/ads/AdWrapperAndroidIOS.h"
#include "meta/economy/VipService.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    // Fetched on first use and then kept, so no logger is requested during static initialization.
    static const auto logger = LogManager::GetLogger("AdWrapper");
    return logger;
}

}  // namespace

bool IsDaruvSubscriptionActive() {
    auto& locator = ServiceLocator::Instance();
    auto vip = FindService<Meta::Managers::VipService>(locator);
    auto clock = FindService<CloudTimeManager>(locator);
    // If either service is not found, the answer is no subscription and ads are shown.
    return vip && clock && vip->IsDaruvSubscription(clock->Timestamp());
}

AdWrapper::AdWrapper() : isDaruv_(&IsDaruvSubscriptionActive) {}
AdWrapper::~AdWrapper() = default;

void AdWrapper::Initialize() {
    // Makes a repeated call harmless: the component is added to the node only once.
    if (ads_) return;
    auto backend = std::make_shared<AdWrapperAndroidIOS>();
    Platform::Engine::Current()->AddComponent(*Node(), backend);
    ads_ = backend;
    backend->InitializeInterstitialAds();
    backend->InitializeRewardedAds();
}

void AdWrapper::TryShowRewardedAd(const std::string& placement, IAdWrapper::PlacementCallback success,
                                  IAdWrapper::PlacementCallback failure) {
    // Set before the request, so the window is already open when the backend takes over. At 100
    // seconds since startup it ends at 100 + AdsTime.
    adsTs_ = Platform::Time::RealtimeSinceStartup() + AdsTime;
    if (isDaruv_ && isDaruv_()) {
        // The window stays open and runs out on its own.
        EventAdsWatched watched(placement);
        ServiceBus::Instance().Publish(watched);
        if (success) success(placement);
        return;
    }
    if (!ads_) return;
    ads_->TryShowRewardedAd(
        placement,
        [this, placement, success](const std::string& shown) {
            // The window closes before subscribers and the callback run, so they already see no ad
            // call in progress, and an exception from them cannot leave it open.
            adsTs_ = -1.0f;
            try {
                EventAdsWatched watched(shown);
                ServiceBus::Instance().Publish(watched);
                if (success) success(shown);
            } catch (...) {
                // Failures in the reward handling are logged and stop here instead of passing into
                // the ad backend.
                Logger()->Error(Ember::Format("Error on ad '{0}' callback: {1}", placement,
                                              Ember::ExceptionText(std::current_exception())));
            }
        },
        [this, failure](const std::string& shown) {
            adsTs_ = -1.0f;
            if (failure) failure(shown);
        });
}

void AdWrapper::TryShowInterstitial(const std::string& placement) {
    if (isDaruv_ && isDaruv_()) return;
    if (ads_) ads_->TryShowInterstitial(placement);
}

bool AdWrapper::IsAdsCall() const {
    // A negative end means closed; otherwise the window lapses by itself once the clock reaches
    // the end.
    return adsTs_ >= 0.0f && Platform::Time::RealtimeSinceStartup() < adsTs_;
}

AdWrapperWindow::~AdWrapperWindow() = default;

// The existence test comes first, so the answer is false when there is no wrapper instance.
bool AdWrapperWindow::IsAdsCall() const { return AdWrapper::HasInstance() && AdWrapper::Instance()->IsAdsCall(); }

}  // namespace Client
