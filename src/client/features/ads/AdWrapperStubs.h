#pragma once
// Back ends that answer without an ad SDK; nothing in the program selects them.

#include <functional>
#include <string>

#include "client/features/ads/IAdWrapper.h"

namespace Client {

class AdWrapperDisabled final : public IAdWrapper {
public:
    ~AdWrapperDisabled() override;
    bool IsAvailable() const override { return false; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    // Both throw NotSupportedException naming the placement.
    void TryShowInterstitial(const std::string& placement) override;
    void TryShowRewardedAd(const std::string& placement, PlacementCallback callbackSuccess,
                           PlacementCallback callbackFailure) override;
};

// Shows every ad at once while its flag is set.
class AdWrapperFake final : public IAdWrapper {
public:
    ~AdWrapperFake() override;
    bool IsAvailable() const override { return true; }
    bool IsReadyInterstitial() const override { return adShow_; }
    bool IsRewardedAdReady() const override { return adShow_; }
    void TryShowInterstitial(const std::string& placement) override;
    void TryShowRewardedAd(const std::string& placement, PlacementCallback callbackSuccess,
                           PlacementCallback callbackFailure) override;

    void SetAdShow(bool show) { adShow_ = show; }

    std::function<void(bool)> OnShowInterstitial;
    std::function<void(bool, const std::string&)> OnShowRewardedAd;

private:
    bool adShow_ = false;
};

}  // namespace Client
