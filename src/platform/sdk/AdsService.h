#pragma once
// The ad mediation SDK: initialise with a key, load, query and show rewarded and interstitial
// ads per ad unit, and hear paid impressions. The stand-in reports itself initialised after the
// frames the settings give (or never); every ad callback comes from the frame pump, to the
// callbacks given with the load or show it answers, as the test scripted it.

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/IEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/FrameQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform {

enum class RewardedAdResult { Watched, Failed };

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };
// "interstitial", "rewarded", "banner", "mrec".
std::string_view AdFormatName(AdFormat format);

// One paid impression as the SDK reports it; revenue in US dollars.
struct AdImpression {
    double Revenue = 0.0;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;

    // "[Revenue: 0.002, NetworkName: ..., ...]", for log lines.
    std::string ToString() const;
    bool operator==(const AdImpression&) const = default;
};

// Where the SDK answers one ad kind of one caller. Empty members are skipped.
struct AdCallbacks {
    std::function<void(const std::string& adUnitId)> Loaded;
    std::function<void(const std::string& adUnitId, int32_t errorCode)> LoadFailed;
    std::function<void(const std::string& adUnitId)> Displayed;
    std::function<void(const std::string& adUnitId, int32_t errorCode)> DisplayFailed;
    std::function<void(const std::string& adUnitId)> Clicked;
    std::function<void(const std::string& adUnitId)> Hidden;
    std::function<void(const std::string& adUnitId)> RewardReceived;
};

// What a shown ad does, one step a frame from the frame after the show call.
enum class AdStep { Displayed, DisplayFailed, Clicked, PaidImpression, RewardReceived, Hidden };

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

    // Loads one ad for the unit; callbacks hear Loaded or LoadFailed in a later frame.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId, std::shared_ptr<const AdCallbacks> callbacks) = 0;
    // Whether a loaded ad of the unit waits to be shown.
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    // Shows the loaded ad; may throw, as a device SDK's show call can.
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                        std::shared_ptr<const AdCallbacks> callbacks) = 0;
    // Every paid impression of the format, until removed; returns the handler's id.
    virtual int32_t AddPaidImpressionHandler(AdFormat format, std::function<void(const AdImpression&)> handler) = 0;
    virtual void RemovePaidImpressionHandler(int32_t id) = 0;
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
    void LoadAd(AdFormat format, const std::string& adUnitId, std::shared_ptr<const AdCallbacks> callbacks) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                std::shared_ptr<const AdCallbacks> callbacks) override;
    int32_t AddPaidImpressionHandler(AdFormat format, std::function<void(const AdImpression&)> handler) override;
    void RemovePaidImpressionHandler(int32_t id) override;

    // The test's choices, for calls made after them.
    void SetInitFrames(int32_t frames) { initFrames_ = frames; }
    void SetRewardedResult(RewardedAdResult result) { rewardedResult_ = result; }
    // The error codes of the format's next loads, in order (0 loads); once used up, loads
    // succeed. A load answers loadFrames after the call.
    void ScriptLoads(AdFormat format, std::vector<int32_t> errorCodes);
    void SetLoadFrames(int32_t frames) { loadFrames_ = frames; }
    // The steps of the format's next show; without a script a rewarded ad is displayed, paid,
    // rewarded and hidden, an interstitial displayed, paid and hidden.
    void ScriptShow(AdFormat format, std::vector<AdStep> steps);
    void SetShowThrows(AdFormat format, bool throws);
    void SetDisplayErrorCode(int32_t code) { displayErrorCode_ = code; }
    // Revenue and network of the paid impressions that shows report.
    void SetImpression(double revenue, std::string networkName);
    // A paid impression of any format (a banner's, say), heard in the next frame.
    void DeliverPaidImpression(AdFormat format, AdImpression impression);
    // The consent answer the SDK heard last: null before any.
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

private:
    using Key = std::pair<AdFormat, std::string>;
    void Deliver(AdFormat format, AdImpression impression);

    std::shared_ptr<IEngine> engine_;
    FrameQueue queue_;
    SdkRecorder recorder_;
    int32_t initFrames_;
    RewardedAdResult rewardedResult_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> initializedHandlers_;
    std::optional<bool> hasUserConsent_;
    int32_t loadFrames_ = 1;
    int32_t displayErrorCode_ = -23;
    double revenue_ = 0.002;
    std::string networkName_ = "ExampleNetwork";
    std::map<AdFormat, std::deque<int32_t>> loadScripts_;
    std::map<AdFormat, std::vector<AdStep>> showScripts_;
    std::map<AdFormat, bool> showThrows_;
    std::map<Key, bool> ready_;
    std::vector<std::pair<int32_t, std::pair<AdFormat, std::function<void(const AdImpression&)>>>> paidHandlers_;
    int32_t nextHandlerId_ = 1;
};

// The process's ad SDK; until one is installed, a recorder without a file on Engine::Current().
class AdsService {
public:
    static std::shared_ptr<IAdsService> Current();
    static std::shared_ptr<IAdsService> Install(std::shared_ptr<IAdsService> ads);
};

}  // namespace Platform
