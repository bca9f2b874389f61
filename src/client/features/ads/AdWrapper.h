#pragma once
// The game's one entry point for full-screen ads: skips the ad for a Daruv subscriber, keeps
// the 60-second window in which an ad may be on screen, and publishes EventAdsWatched when a
// rewarded ad pays out. The start-up initialises it once the ad SDK has heard the consent
// outcome, so no ad is requested before.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/IAdsWindow.h"
#include "client/core/SceneSingleton.h"
#include "client/features/ads/IAdWrapper.h"

namespace Client {

class AdWrapper final : public SceneSingleton<AdWrapper>, public IAdsWindow {
public:
    // Seconds after a rewarded request during which an ad may still be on screen.
    static constexpr float AdsTime = 60.0f;

    AdWrapper();
    ~AdWrapper() override;

    // Adds the SDK back end to this object and starts its interstitial, then rewarded ads;
    // once only.
    void Initialize();
    bool IsInitialized() const { return ads_ != nullptr; }
    // The back end; null until Initialize. Tests may give another.
    IAdWrapper* Ads() const { return ads_.get(); }
    void SetAds(std::shared_ptr<IAdWrapper> ads) { ads_ = std::move(ads); }

    void TryShowRewardedAd(const std::string& placement, IAdWrapper::PlacementCallback success,
                           IAdWrapper::PlacementCallback failure);
    void TryShowInterstitial(const std::string& placement);
    bool IsRewardedAdReady() const { return ads_ && ads_->IsRewardedAdReady(); }
    bool IsInterstitialReady() const { return ads_ && ads_->IsReadyInterstitial(); }

    bool IsAdsCall() const override;

    // By default the player's subscription at the server time.
    void SetDaruvCheck(std::function<bool()> isDaruv) { isDaruv_ = std::move(isDaruv); }

private:
    std::function<bool()> isDaruv_;
    std::shared_ptr<IAdWrapper> ads_;
    // End of the ad window in real seconds since start-up; -1 while closed.
    float adsTs_ = -1.0f;
};

// The ad window as the start-up sees it: the live wrapper's, closed while there is none.
class AdWrapperWindow final : public IAdsWindow {
public:
    ~AdWrapperWindow() override;
    bool IsAdsCall() const override;
};

// Whether the player's Daruv subscription is active at the server time; false without the
// services.
bool IsDaruvSubscriptionActive();

}  // namespace Client

EMBER_TYPE_NAME(Client::AdWrapper, "Client.AdWrapper")
