#pragma once
// The ad SDK back end: one interstitial and one rewarded ad kept loaded, reloads with a
// back-off after load failures, a short wait for a rewarded ad that is still loading, and the
// three ad analytics events. The SDK answers on the main thread, from the frame pump.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/features/ads/IAdWrapper.h"
#include "platform/Component.h"
#include "platform/sdk/AdsService.h"

namespace Client {

class AdWrapperAndroidIOS final : public Platform::Component, public IAdWrapper {
public:
    // Seconds a rewarded request waits for an ad to become ready.
    static constexpr float RewardedWaitSeconds = 1.0f;
    // Back-off exponents stop growing here: 64 s.
    static constexpr int32_t MaxRetryExponent = 6;

    AdWrapperAndroidIOS();
    ~AdWrapperAndroidIOS() override;

    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    bool IsAvailable() const override { return true; }
    bool IsReadyInterstitial() const override;
    bool IsRewardedAdReady() const override;
    void TryShowInterstitial(const std::string& placement) override;
    void TryShowRewardedAd(const std::string& placement, PlacementCallback callbackSuccess,
                           PlacementCallback callbackFailure) override;

    // Whether a rewarded request still waits for its ad.
    bool IsShowPending() const { return showRoutine_ != nullptr; }
    int32_t RetryAttempt() const { return retryAttempt_; }
    int32_t RetryAttemptR() const { return retryAttemptR_; }
    // Seconds before the next load after the n-th consecutive failure.
    static double RetryDelaySeconds(int32_t attempt);

    std::function<void(bool)> OnShowInterstitial;
    std::function<void(bool, const std::string&)> OnShowRewardedAd;

protected:
    void OnDestroy() override;

private:
    enum class Kind { Interstitial, Rewarded };

    // The process's SDK, asked each time: holding it would tie the SDK stand-in's engine to
    // this component.
    static std::shared_ptr<Platform::IAdsService> Ads();
    void Load(Kind kind);
    void ScheduleLoad(Kind kind, double seconds);
    void ReportEvent(const std::string& eventName, Kind kind, const std::string& result) const;
    void ReportWatch(Kind kind, const std::string& result);
    void ShowReadyRewarded(const std::string& placement);
    void EndWait(const std::shared_ptr<Tasks::CancellationTokenSource>& routine, bool adReady,
                 const std::string& placement);

    // Rewarded callbacks.
    void OnRewardedDisplayed();
    void OnRewardedClicked();
    void OnRewardedReward();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed(int32_t errorCode);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(int32_t errorCode);
    // Interstitial callbacks.
    void OnInterstitialDisplayed();
    void OnInterstitialDisplayFailed(int32_t errorCode);
    void OnInterstitialLoadFailed();

    friend struct AdWrapperAndroidIOSRoutines;

    std::shared_ptr<const Platform::AdCallbacks> interstitialCallbacks_;
    std::shared_ptr<const Platform::AdCallbacks> rewardedCallbacks_;
    PlacementCallback callbackSuccess_;
    PlacementCallback callbackFailure_;
    AdInfo currentAdInfo_;
    int32_t retryAttempt_ = 0;
    int32_t retryAttemptR_ = 0;
    // The pending show routine's cancellation; null when none runs.
    std::shared_ptr<Tasks::CancellationTokenSource> showRoutine_;
    // Ends the delayed reloads with the back end.
    Tasks::CancellationTokenSource lifetime_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AdWrapperAndroidIOS, "Client.AdWrapperAndroidIOS")
