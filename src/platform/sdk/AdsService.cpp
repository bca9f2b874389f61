/*
 * Plays an ad SDK without showing ads: each request is recorded first, then answered through
 * callbacks posted to the frame queue. Outcomes come from settings and from per-format scripts
 * that loads and shows use up. LoadAd sets the ready flag of a format and unit, and ShowAd spends
 * it, so a unit needs a fresh load before each successful show. Per-ad answers go to the callbacks
 * passed with the call, while paid impressions go through Deliver to handlers registered by
 * format.
 */
#include "platform/sdk/AdsService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Engine.h"

namespace Platform {

// The engine must not be null, since the queue is built from *engine_. That also requires engine_
// to be declared before queue_ in the class, because members are initialised in declaration order.
// The settings are read here once, so later changes to them don't reach this object.
RecordingAdsService::RecordingAdsService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                                         std::filesystem::path file)
    : engine_(std::move(engine)),
      queue_(*engine_),
      recorder_(std::move(file)),
      initFrames_(settings.AdsInitFrames),
      rewardedResult_(settings.RewardedAdWatched ? RewardedAdResult::Watched : RewardedAdResult::Failed) {}

void RecordingAdsService::Initialize(std::string_view) {
    // The key parameter is unnamed and a constant is recorded in its place, so the real key never
    // reaches the recording.
    recorder_.Record({"Initialize", {{"key", MaskedSdkKey}}});
    // A repeated call is recorded but starts nothing. With negative frames initializing_ stays
    // false, so a later call can still start after SetInitFrames.
    if (initializing_ || initialized_ || initFrames_ < 0) return;
    initializing_ = true;
    queue_.Post(initFrames_, [this] {
        // Set before the handlers run, so a handler that calls WhenInitialized has its new handler
        // run at once instead of queued.
        initialized_ = true;
        // A handler may ask for another; each is heard once.
        auto handlers = std::move(initializedHandlers_);
        // A moved-from vector has unspecified contents; clearing makes it surely empty.
        initializedHandlers_.clear();
        for (auto& handler : handlers) handler();
    });
}

bool RecordingAdsService::IsInitialized() const { return initialized_; }

void RecordingAdsService::WhenInitialized(std::function<void()> handler) {
    if (!handler) return;
    // Here the handler runs inside this call, before it returns, so callers must be ready for
    // that.
    if (initialized_) {
        handler();
        return;
    }
    initializedHandlers_.push_back(std::move(handler));
}

void RecordingAdsService::ShowMediationDebugger() { recorder_.Record({"ShowMediationDebugger", {}}); }

void RecordingAdsService::SetHasUserConsent(bool given) {
    hasUserConsent_ = given;
    recorder_.Record({"SetHasUserConsent", {{"given", given}}});
}

void RecordingAdsService::SetIsAgeRestrictedUser(bool restricted) {
    recorder_.Record({"SetIsAgeRestrictedUser", {{"restricted", restricted}}});
}

void RecordingAdsService::ShowRewardedAd(std::string_view placement, std::function<void(RewardedAdResult)> done) {
    recorder_.Record({"ShowRewardedAd", {{"placement", placement}}});
    // The result is fixed at the call. An ad requested before initialisation reports Failed even
    // if the SDK comes up before the answer is delivered.
    const auto result = initialized_ ? rewardedResult_ : RewardedAdResult::Failed;
    queue_.Post(1, [done = std::move(done), result] {
        if (done) done(result);
    });
}

void RecordingAdsService::ShowInterstitialAd(std::string_view placement, std::function<void()> closed) {
    recorder_.Record({"ShowInterstitialAd", {{"placement", placement}}});
    // Unlike the rewarded ad, closing is reported whether or not the SDK is initialised.
    queue_.Post(1, [closed = std::move(closed)] {
        if (closed) closed();
    });
}

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::MRec: return "mrec";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

std::string AdImpression::ToString() const {
    return Ember::Format("[Revenue: {0}, NetworkName: {1}, AdUnitIdentifier: {2}, AdFormat: {3}, Placement: {4}]",
                         Revenue, NetworkName, AdUnitIdentifier, AdFormat, Placement);
}

namespace {

// Keeps "never asked" apart from "refused", which a plain bool would merge.
std::string_view ConsentText(const std::optional<bool>& consent) {
    if (!consent) return "unknown";
    return *consent ? "given" : "refused";
}

// The callbacks of a caller that is gone are not called.
template <typename Member, typename... Args>
void Call(const std::weak_ptr<const AdCallbacks>& weak, Member member, Args&&... args) {
    // The locked pointer keeps the callbacks alive until the call returns, even if the callback
    // drops the owner's last reference.
    if (auto callbacks = weak.lock()) {
        const auto& callback = (*callbacks).*member;
        if (callback) callback(std::forward<Args>(args)...);
    }
}

}  // namespace

// The outcome is chosen at the call and delivered later. The caller must keep its own reference to
// the callbacks, as the queue holds a weak one; if they are gone, the ad still becomes ready but
// nobody is told.
void RecordingAdsService::LoadAd(AdFormat format, const std::string& adUnitId,
                                 std::shared_ptr<const AdCallbacks> callbacks) {
    recorder_.Record({"LoadAd",
                      {{"format", AdFormatName(format)}, {"adUnitId", adUnitId}, {"consent", ConsentText(hasUserConsent_)}}});
    int32_t errorCode = 0;
    auto& script = loadScripts_[format];
    // Codes are taken in call order. With a script of {3, 0}, the first load fails with 3, the
    // second succeeds, and so does the third, because the script is then empty.
    if (!script.empty()) {
        errorCode = script.front();
        script.pop_front();
    }
    std::weak_ptr<const AdCallbacks> weak = callbacks;
    // At least one frame, so a load frame count of 0 or less still can't answer inside LoadAd.
    queue_.Post(std::max(1, loadFrames_), [this, weak, format, adUnitId, errorCode] {
        if (errorCode == 0) {
            // Marked ready before Loaded is called, so that callback may show the ad straight
            // away. A failed load leaves an earlier ready flag as it was.
            ready_[{format, adUnitId}] = true;
            Call(weak, &AdCallbacks::Loaded, adUnitId);
        } else {
            Call(weak, &AdCallbacks::LoadFailed, adUnitId, errorCode);
        }
    });
}

bool RecordingAdsService::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    const auto found = ready_.find({format, adUnitId});
    return found != ready_.end() && found->second;
}

void RecordingAdsService::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                                 std::shared_ptr<const AdCallbacks> callbacks) {
    recorder_.Record({"ShowAd", {{"format", AdFormatName(format)}, {"adUnitId", adUnitId}, {"placement", placement}}});
    // Throws after recording but before anything is spent: the ready flag and the show script
    // survive for the next attempt. The switch stays on until SetShowThrows turns it off.
    if (showThrows_[format]) {
        throw Ember::InvalidOperationException(Ember::Format("The ad SDK could not show the {0} ad", AdFormatName(format)));
    }
    std::vector<AdStep> steps;
    // A show without a ready ad doesn't touch the script, which waits for the next show that has
    // one.
    if (!IsAdReady(format, adUnitId)) {
        steps = {AdStep::DisplayFailed};
    } else if (auto script = showScripts_.find(format); script != showScripts_.end()) {
        // A script serves one show. An empty one spends the ad and calls nothing back.
        steps = std::move(script->second);
        showScripts_.erase(script);
    } else if (format == AdFormat::Rewarded) {
        steps = {AdStep::Displayed, AdStep::PaidImpression, AdStep::RewardReceived, AdStep::Hidden};
    } else {
        steps = {AdStep::Displayed, AdStep::PaidImpression, AdStep::Hidden};
    }
    // Spent at the call rather than when the ad is hidden, so a second show made before another
    // load gets DisplayFailed.
    ready_[{format, adUnitId}] = false;
    std::weak_ptr<const AdCallbacks> weak = callbacks;
    // Copied now, so a later SetImpression doesn't alter this show.
    AdImpression impression{revenue_, networkName_, adUnitId, std::string(AdFormatName(format)), placement};
    int32_t frame = 1;
    // One step per frame: an unscripted rewarded ad is displayed in frame 1, paid in 2, rewarded
    // in 3 and hidden in 4.
    for (const AdStep step : steps) {
        queue_.Post(frame++, [this, weak, step, adUnitId, format, impression, code = displayErrorCode_] {
            switch (step) {
                case AdStep::Displayed: Call(weak, &AdCallbacks::Displayed, adUnitId); break;
                case AdStep::DisplayFailed: Call(weak, &AdCallbacks::DisplayFailed, adUnitId, code); break;
                case AdStep::Clicked: Call(weak, &AdCallbacks::Clicked, adUnitId); break;
                // Goes to the registered handlers rather than the caller's callbacks, so the
                // impression is heard even when the caller is gone.
                case AdStep::PaidImpression: Deliver(format, impression); break;
                case AdStep::RewardReceived: Call(weak, &AdCallbacks::RewardReceived, adUnitId); break;
                case AdStep::Hidden: Call(weak, &AdCallbacks::Hidden, adUnitId); break;
            }
        });
    }
}

int32_t RecordingAdsService::AddPaidImpressionHandler(AdFormat format, std::function<void(const AdImpression&)> handler) {
    // Ids count up and aren't reused after removal, so a stale id can't remove a newer handler.
    const int32_t id = nextHandlerId_++;
    paidHandlers_.push_back({id, {format, std::move(handler)}});
    return id;
}

void RecordingAdsService::RemovePaidImpressionHandler(int32_t id) {
    // An unknown id removes nothing.
    std::erase_if(paidHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void RecordingAdsService::ScriptLoads(AdFormat format, std::vector<int32_t> errorCodes) {
    auto& script = loadScripts_[format];
    // Replaces any codes still left from an earlier script; an empty list makes the next loads
    // succeed.
    script.assign(errorCodes.begin(), errorCodes.end());
}

void RecordingAdsService::ScriptShow(AdFormat format, std::vector<AdStep> steps) { showScripts_[format] = std::move(steps); }

void RecordingAdsService::SetShowThrows(AdFormat format, bool throws) { showThrows_[format] = throws; }

void RecordingAdsService::SetImpression(double revenue, std::string networkName) {
    revenue_ = revenue;
    networkName_ = std::move(networkName);
}

// The format argument selects the handlers; the AdFormat text inside the impression is passed on
// unchecked.
void RecordingAdsService::DeliverPaidImpression(AdFormat format, AdImpression impression) {
    queue_.Post(1, [this, format, impression = std::move(impression)] { Deliver(format, impression); });
}

void RecordingAdsService::Deliver(AdFormat format, AdImpression impression) {
    recorder_.Record({"PaidImpression", {{"format", AdFormatName(format)}, {"revenue", impression.Revenue}}});
    // A handler may add or remove handlers.
    const auto handlers = paidHandlers_;
    // Walks a copy, so changes to paidHandlers_ can't invalidate the loop. A handler removed
    // during delivery is still called this time, and one added waits for the next impression.
    for (const auto& [id, entry] : handlers) {
        if (entry.first == format && entry.second) entry.second(impression);
    }
}

std::shared_ptr<IAdsService> AdsService::Current() {
    return ProcessSlot<IAdsService>::Current(
        [] { return std::make_shared<RecordingAdsService>(Engine::Current(), *PlatformSettings::Current()); });
}

std::shared_ptr<IAdsService> AdsService::Install(std::shared_ptr<IAdsService> ads) {
    return ProcessSlot<IAdsService>::Install(std::move(ads));
}

}  // namespace Platform
