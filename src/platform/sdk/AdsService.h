#pragma once
// The ad mediation SDK: initialise with a key, show rewarded and interstitial ads. The
// stand-in reports itself initialised after the frames the settings give (or never) and
// answers a shown ad in the frame after the show call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/IEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/FrameQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform {

enum class RewardedAdResult { Watched, Failed };

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    // The initialised notification, heard once: in the frame the SDK comes up, or at once when
    // it is up already.
    virtual void WhenInitialized(std::function<void()> handler) = 0;
    // done hears Watched or Failed in a later frame; an ad shown before initialisation fails.
    virtual void ShowRewardedAd(std::string_view placement, std::function<void(RewardedAdResult)> done) = 0;
    // closed is called in a later frame.
    virtual void ShowInterstitialAd(std::string_view placement, std::function<void()> closed) = 0;
    // The mediation SDK's own debugger view.
    virtual void ShowMediationDebugger() = 0;
    // The player's consent answer and age restriction, as the consent flow passes them on.
    virtual void SetHasUserConsent(bool given) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
};

class RecordingAdsService final : public IAdsService {
public:
    // Answers through engine's frames, as settings says (AdsInitFrames, RewardedAdWatched).
    RecordingAdsService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                        std::filesystem::path file = {});

    void Initialize(std::string_view sdkKey) override;
    bool IsInitialized() const override;
    void WhenInitialized(std::function<void()> handler) override;
    void ShowRewardedAd(std::string_view placement, std::function<void(RewardedAdResult)> done) override;
    void ShowInterstitialAd(std::string_view placement, std::function<void()> closed) override;
    void ShowMediationDebugger() override;
    void SetHasUserConsent(bool given) override;
    void SetIsAgeRestrictedUser(bool restricted) override;

    // The test's choices, for calls made after them.
    void SetInitFrames(int32_t frames) { initFrames_ = frames; }
    void SetRewardedResult(RewardedAdResult result) { rewardedResult_ = result; }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

private:
    std::shared_ptr<IEngine> engine_;
    FrameQueue queue_;
    SdkRecorder recorder_;
    int32_t initFrames_;
    RewardedAdResult rewardedResult_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> initializedHandlers_;
};

// The process's ad SDK; until one is installed, a recorder without a file on Engine::Current().
class AdsService {
public:
    static std::shared_ptr<IAdsService> Current();
    static std::shared_ptr<IAdsService> Install(std::shared_ptr<IAdsService> ads);
};

}  // namespace Platform
