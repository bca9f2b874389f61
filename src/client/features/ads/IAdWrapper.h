#pragma once
// The ad back end behind AdWrapper, the ad unit ids it shows, and what it keeps of the ad on
// screen.

#include <functional>
#include <string>
#include <utility>

namespace Client {

// The app's ad units. The mediation SDK key is a setting ("sdk.AdMediationKey"), never built in.
struct AdConfig {
    static constexpr const char* InterstitialAdUnitId = "3f9c1a7e5b2d8c40";
    static constexpr const char* RewardedAdUnitId = "a81e4c0f27d9b365";
    // No banner is shown by this program.
    static constexpr const char* BannerAdUnitId = "5d07b3e9c1f46a28";
};

struct AdInfo {
    AdInfo() = default;
    explicit AdInfo(std::string placement) : Placement(std::move(placement)) {}

    std::string Placement;
    bool IsAdClicked = false;
    bool IsRewardReceived = false;
};

class IAdWrapper {
public:
    using PlacementCallback = std::function<void(const std::string& placement)>;

    virtual ~IAdWrapper();
    virtual bool IsAvailable() const = 0;
    virtual bool IsReadyInterstitial() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void TryShowInterstitial(const std::string& placement) = 0;
    // Either callback may be empty.
    virtual void TryShowRewardedAd(const std::string& placement, PlacementCallback callbackSuccess,
                                   PlacementCallback callbackFailure) = 0;
};

}  // namespace Client
