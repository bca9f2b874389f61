#include "platform/sdk/AdsService.h"

#include "platform/Engine.h"

namespace Platform {

RecordingAdsService::RecordingAdsService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                                         std::filesystem::path file)
    : engine_(std::move(engine)),
      queue_(*engine_),
      recorder_(std::move(file)),
      initFrames_(settings.AdsInitFrames),
      rewardedResult_(settings.RewardedAdWatched ? RewardedAdResult::Watched : RewardedAdResult::Failed) {}

void RecordingAdsService::Initialize(std::string_view) {
    recorder_.Record({"Initialize", {{"key", MaskedSdkKey}}});
    if (initializing_ || initialized_ || initFrames_ < 0) return;
    initializing_ = true;
    queue_.Post(initFrames_, [this] {
        initialized_ = true;
        // A handler may ask for another; each is heard once.
        auto handlers = std::move(initializedHandlers_);
        initializedHandlers_.clear();
        for (auto& handler : handlers) handler();
    });
}

bool RecordingAdsService::IsInitialized() const { return initialized_; }

void RecordingAdsService::WhenInitialized(std::function<void()> handler) {
    if (!handler) return;
    if (initialized_) {
        handler();
        return;
    }
    initializedHandlers_.push_back(std::move(handler));
}

void RecordingAdsService::ShowMediationDebugger() { recorder_.Record({"ShowMediationDebugger", {}}); }

void RecordingAdsService::SetHasUserConsent(bool given) { recorder_.Record({"SetHasUserConsent", {{"given", given}}}); }

void RecordingAdsService::SetIsAgeRestrictedUser(bool restricted) {
    recorder_.Record({"SetIsAgeRestrictedUser", {{"restricted", restricted}}});
}

void RecordingAdsService::ShowRewardedAd(std::string_view placement, std::function<void(RewardedAdResult)> done) {
    recorder_.Record({"ShowRewardedAd", {{"placement", placement}}});
    const auto result = initialized_ ? rewardedResult_ : RewardedAdResult::Failed;
    queue_.Post(1, [done = std::move(done), result] {
        if (done) done(result);
    });
}

void RecordingAdsService::ShowInterstitialAd(std::string_view placement, std::function<void()> closed) {
    recorder_.Record({"ShowInterstitialAd", {{"placement", placement}}});
    queue_.Post(1, [closed = std::move(closed)] {
        if (closed) closed();
    });
}

std::shared_ptr<IAdsService> AdsService::Current() {
    return ProcessSlot<IAdsService>::Current(
        [] { return std::make_shared<RecordingAdsService>(Engine::Current(), *PlatformSettings::Current()); });
}

std::shared_ptr<IAdsService> AdsService::Install(std::shared_ptr<IAdsService> ads) {
    return ProcessSlot<IAdsService>::Install(std::move(ads));
}

}  // namespace Platform
