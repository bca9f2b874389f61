/*
 * Drives the ad SDK through two shared sets of callbacks, one per ad kind, which must be installed
 * by the two initialise calls before an ad can be ready. The SDK's answers come back through them
 * and lead to the next load, the analytics events and the caller's callbacks. A rewarded request
 * runs from TryShowRewardedAd through a per-frame wait to EndWait, then either to
 * ShowReadyRewarded or to the failure callback. An interstitial is shown at once or not at all.
 * Both kinds share currentAdInfo_, which supplies the placement and the click for the events,
 * while each has its own retry counter.
 */
#include "client/features/ads/AdWrapperAndroidIOS.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("AdWrapperAndroidIOS");
    return logger;
}

// Wraps an SDK callback so that it reaches the back end only while it lives.
auto Bound(std::weak_ptr<Platform::Component> weak) {
    // The lock keeps the back end alive while the action runs. The IsDestroyed test is needed as
    // well, because another owner can still hold a component that the engine has already
    // destroyed.
    return [weak](auto action) {
        return [weak, action](auto&&... args) {
            auto self = std::static_pointer_cast<AdWrapperAndroidIOS>(weak.lock());
            if (self && !self->IsDestroyed()) action(*self, args...);
        };
    };
}

}  // namespace

// The back end's per-frame routines; each holds the back end weakly, so a destroyed one ends them.
struct AdWrapperAndroidIOSRoutines {
    // Polls once per frame until an ad is ready, the time is used up, or the request is cancelled
    // or its back end is gone. The last two end the wait without EndWait, so no callback runs from
    // here.
    static Tasks::Task<void> WaitForRewarded(std::weak_ptr<Platform::Component> weak,
                                             std::shared_ptr<Tasks::CancellationTokenSource> routine,
                                             std::string placement) {
        // Counts down by real frame time: at a steady 0.02 s per frame, 1.0 s lasts about 50
        // frames.
        float waitTime = AdWrapperAndroidIOS::RewardedWaitSeconds;
        while (true) {
            auto self = std::static_pointer_cast<AdWrapperAndroidIOS>(weak.lock());
            if (!self || self->IsDestroyed() || routine->IsCancellationRequested()) co_return;
            const bool ready = self->IsRewardedAdReady();
            // Readiness is read before the time is judged, so an ad that becomes ready on the last
            // pass is still shown.
            if (ready || waitTime <= 0.0f) {
                self->EndWait(routine, ready, placement);
                co_return;
            }
            waitTime -= Platform::Time::UnscaledDeltaTime();
            // Releases the strong reference before suspending; kept across the frame, it would
            // hold the back end alive for as long as the wait lasts.
            self.reset();
            co_await Tasks::NextFrame();
        }
    }

    static Tasks::Task<void> LoadLater(std::weak_ptr<Platform::Component> weak, bool rewarded, double seconds,
                                       Tasks::CancellationToken token) {
        co_await Tasks::Delay(seconds, Tasks::DelayClock::RealTime, token);
        // The back end can go away during the delay, so it is looked up only now.
        auto self = std::static_pointer_cast<AdWrapperAndroidIOS>(weak.lock());
        if (!self || self->IsDestroyed()) co_return;
        self->Load(rewarded ? AdWrapperAndroidIOS::Kind::Rewarded : AdWrapperAndroidIOS::Kind::Interstitial);
    }
};

AdWrapperAndroidIOS::AdWrapperAndroidIOS() = default;

AdWrapperAndroidIOS::~AdWrapperAndroidIOS() = default;

// Reaches only the delayed reloads, which carry this token. A pending rewarded wait has its own
// source and ends at its IsDestroyed test.
void AdWrapperAndroidIOS::OnDestroy() { lifetime_.Cancel(); }

std::shared_ptr<Platform::IAdsService> AdWrapperAndroidIOS::Ads() { return Platform::AdsService::Current(); }

// Doubles the delay per failure up to the cap: attempt 1 gives 2 s, attempt 3 gives 8 s, attempts
// 6 and above give 64 s. The failure handlers count up before they call this, so the first retry
// waits 2 s, not 1 s.
double AdWrapperAndroidIOS::RetryDelaySeconds(int32_t attempt) {
    return std::pow(2.0, std::min(MaxRetryExponent, attempt));
}

// The object must already be owned by a shared_ptr: otherwise weak_from_this is empty and Bound
// drops every SDK answer.
void AdWrapperAndroidIOS::InitializeInterstitialAds() {
    auto callbacks = std::make_shared<Platform::AdCallbacks>();
    const auto with = Bound(weak_from_this());
    // A successful load ends the run of failures, so the next failure starts again at 2 s.
    callbacks->Loaded = with([](AdWrapperAndroidIOS& self, const std::string&) { self.retryAttempt_ = 0; });
    callbacks->LoadFailed = with([](AdWrapperAndroidIOS& self, const std::string&, int32_t) { self.OnInterstitialLoadFailed(); });
    callbacks->DisplayFailed = with([](AdWrapperAndroidIOS& self, const std::string&, int32_t code) {
        self.OnInterstitialDisplayFailed(code);
    });
    // A shown ad is used up; its closing is the moment to fetch the next one.
    callbacks->Hidden = with([](AdWrapperAndroidIOS& self, const std::string&) { self.Load(Kind::Interstitial); });
    callbacks->Clicked = with([](AdWrapperAndroidIOS& self, const std::string&) { self.currentAdInfo_.IsAdClicked = true; });
    callbacks->Displayed = with([](AdWrapperAndroidIOS& self, const std::string&) { self.OnInterstitialDisplayed(); });
    // Set before the first load, which passes this set to the SDK. A non-null pointer also marks
    // the kind as initialised for IsReadyInterstitial.
    interstitialCallbacks_ = std::move(callbacks);
    Load(Kind::Interstitial);
}

// Same ownership rule and same order as for interstitials: build the callbacks, store them, then
// load.
void AdWrapperAndroidIOS::InitializeRewardedAds() {
    auto callbacks = std::make_shared<Platform::AdCallbacks>();
    const auto with = Bound(weak_from_this());
    callbacks->Loaded = with([](AdWrapperAndroidIOS& self, const std::string&) { self.OnRewardedLoaded(); });
    callbacks->LoadFailed = with([](AdWrapperAndroidIOS& self, const std::string&, int32_t code) {
        self.OnRewardedLoadFailed(code);
    });
    callbacks->DisplayFailed = with([](AdWrapperAndroidIOS& self, const std::string&, int32_t code) {
        self.OnRewardedDisplayFailed(code);
    });
    callbacks->Displayed = with([](AdWrapperAndroidIOS& self, const std::string&) { self.OnRewardedDisplayed(); });
    callbacks->Clicked = with([](AdWrapperAndroidIOS& self, const std::string&) { self.OnRewardedClicked(); });
    callbacks->Hidden = with([](AdWrapperAndroidIOS& self, const std::string&) { self.OnRewardedHidden(); });
    callbacks->RewardReceived = with([](AdWrapperAndroidIOS& self, const std::string&) { self.OnRewardedReward(); });
    rewardedCallbacks_ = std::move(callbacks);
    Load(Kind::Rewarded);
}

bool AdWrapperAndroidIOS::IsReadyInterstitial() const {
    return interstitialCallbacks_ && Ads()->IsAdReady(Platform::AdFormat::Interstitial, AdConfig::InterstitialAdUnitId);
}

// Answers false before InitializeRewardedAds, without asking the SDK.
bool AdWrapperAndroidIOS::IsRewardedAdReady() const {
    return rewardedCallbacks_ && Ads()->IsAdReady(Platform::AdFormat::Rewarded, AdConfig::RewardedAdUnitId);
}

void AdWrapperAndroidIOS::Load(Kind kind) {
    if (kind == Kind::Rewarded) {
        Ads()->LoadAd(Platform::AdFormat::Rewarded, AdConfig::RewardedAdUnitId, rewardedCallbacks_);
    } else {
        Ads()->LoadAd(Platform::AdFormat::Interstitial, AdConfig::InterstitialAdUnitId, interstitialCallbacks_);
    }
}

// Nobody keeps the task; the weak reference and the lifetime token are what end it early.
void AdWrapperAndroidIOS::ScheduleLoad(Kind kind, double seconds) {
    static_cast<void>(
        AdWrapperAndroidIOSRoutines::LoadLater(weak_from_this(), kind == Kind::Rewarded, seconds, lifetime_.Token()));
}

// The placement comes from currentAdInfo_, not from a parameter, so callers must have the right ad
// there first. The connection field tells whether the cloud clock is initialised; a missing clock
// counts as "0".
void AdWrapperAndroidIOS::ReportEvent(const std::string& eventName, Kind kind, const std::string& result) const {
    auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    const bool connected = clock && clock->CurrentState() == CloudTimeManager::State::Initialized;
    MetricsWrapper::Instance().ReportEvent(eventName, AnalyticsPayload{{"ad_type", kind == Kind::Rewarded ? "rewarded" : "interstitial"},
                                                                       {"placement", currentAdInfo_.Placement},
                                                                       {"result", result},
                                                                       {"connection", connected ? "1" : "0"}});
}

void AdWrapperAndroidIOS::ReportWatch(Kind kind, const std::string& result) {
    ReportEvent("video_ads_watch", kind, result);
    if (OnShowRewardedAd) OnShowRewardedAd(true, result);
}

void AdWrapperAndroidIOS::TryShowRewardedAd(const std::string& placement, PlacementCallback callbackSuccess,
                                            PlacementCallback callbackFailure) {
    {
        // The availability event names the placement asked for.
        AdInfo asked{placement};
        // The swap lends currentAdInfo_ to ReportEvent and is undone right after. An earlier ad
        // may still be on screen, and its later events need its own placement and flags.
        std::swap(asked, currentAdInfo_);
        ReportEvent("video_ads_available", Kind::Rewarded, IsRewardedAdReady() ? "success" : "not_available");
        std::swap(asked, currentAdInfo_);
    }
    // A request that is still waiting is replaced: its routine sees the cancellation on its next
    // pass and returns, and its callbacks are overwritten without being called.
    if (showRoutine_) showRoutine_->Cancel();
    callbackSuccess_ = std::move(callbackSuccess);
    callbackFailure_ = std::move(callbackFailure);
    auto routine = std::make_shared<Tasks::CancellationTokenSource>();
    // Stored before the routine starts, because EndWait recognises the current request by this
    // pointer.
    showRoutine_ = routine;
    static_cast<void>(AdWrapperAndroidIOSRoutines::WaitForRewarded(weak_from_this(), routine, placement));
}

// Closes the wait before anything else, so IsShowPending is already false when the failure
// callback runs. With an ad ready, both callbacks stay in place for the reward or display-failure
// handler.
void AdWrapperAndroidIOS::EndWait(const std::shared_ptr<Tasks::CancellationTokenSource>& routine, bool adReady,
                                  const std::string& placement) {
    // Clears the field only for the routine that is ending, so a newer request's routine is left
    // alone.
    if (showRoutine_ == routine) showRoutine_.reset();
    if (adReady) {
        ShowReadyRewarded(placement);
        return;
    }
    // No ad in time: the caller hears it, once.
    auto failure = std::move(callbackFailure_);
    // The fields are emptied before the call, so a callback that requests another ad does not have
    // its new callbacks wiped afterwards. A moved-from std::function has no specified content,
    // hence the explicit null.
    callbackSuccess_ = nullptr;
    callbackFailure_ = nullptr;
    if (failure) failure(placement);
}

void AdWrapperAndroidIOS::ShowReadyRewarded(const std::string& placement) {
    // A fresh AdInfo also drops the click and reward flags of the ad before.
    currentAdInfo_ = AdInfo{placement};
    try {
        // Passes the same callback set as the load, so display, click, reward and close reach the
        // handlers below.
        Ads()->ShowAd(Platform::AdFormat::Rewarded, AdConfig::RewardedAdUnitId, placement, rewardedCallbacks_);
    } catch (...) {
        Logger()->Error(std::current_exception(), Ember::ExceptionText(std::current_exception()));
        ReportEvent("video_ads_started", Kind::Rewarded, "fail");
    }
}

void AdWrapperAndroidIOS::OnRewardedDisplayed() { ReportEvent("video_ads_started", Kind::Rewarded, "start"); }

void AdWrapperAndroidIOS::OnRewardedClicked() { currentAdInfo_.IsAdClicked = true; }

// Pays out at most once per request: the success callback is taken out of its field before it
// runs, and the failure callback is dropped with it. The flag set at the end is what
// OnRewardedHidden reads.
void AdWrapperAndroidIOS::OnRewardedReward() {
    auto success = std::move(callbackSuccess_);
    callbackSuccess_ = nullptr;
    callbackFailure_ = nullptr;
    if (success) success(currentAdInfo_.Placement);
    currentAdInfo_.IsRewardReceived = true;
}

void AdWrapperAndroidIOS::OnRewardedHidden() {
    // The reward outranks the click: a click without a reward is "canceled", a reward with a click
    // is "clicked", a reward alone is "watched".
    const char* result = !currentAdInfo_.IsRewardReceived ? "canceled" : currentAdInfo_.IsAdClicked ? "clicked" : "watched";
    ReportWatch(Kind::Rewarded, result);
    Load(Kind::Rewarded);
}

// Asks for the next ad before telling the caller. As in EndWait, the callbacks leave their fields
// before the failure runs.
void AdWrapperAndroidIOS::OnRewardedDisplayFailed(int32_t errorCode) {
    ReportEvent("video_ads_started", Kind::Rewarded, "fail");
    Load(Kind::Rewarded);
    auto failure = std::move(callbackFailure_);
    callbackSuccess_ = nullptr;
    callbackFailure_ = nullptr;
    if (failure) failure(currentAdInfo_.Placement);
    Logger()->Error(Ember::Format("Rewarded ad failed to display with error code {0}", errorCode));
}

void AdWrapperAndroidIOS::OnRewardedLoaded() { retryAttemptR_ = 0; }

void AdWrapperAndroidIOS::OnRewardedLoadFailed(int32_t errorCode) {
    ++retryAttemptR_;
    ScheduleLoad(Kind::Rewarded, RetryDelaySeconds(retryAttemptR_));
    Logger()->Error(Ember::Format("Rewarded ad failed to load with error code {0}", errorCode));
}

// Never waits, unlike a rewarded request: an ad that is not ready is reported and skipped.
void AdWrapperAndroidIOS::TryShowInterstitial(const std::string& placement) {
    // Read once, so the reported availability and the decision below cannot disagree.
    const bool ready = IsReadyInterstitial();
    {
        AdInfo asked{placement};
        std::swap(asked, currentAdInfo_);
        ReportEvent("video_ads_available", Kind::Interstitial, ready ? "success" : "not_available");
        std::swap(asked, currentAdInfo_);
    }
    if (!ready) return;
    // Replaced only when an ad will be shown; a skipped request leaves the previous ad's details
    // alone.
    currentAdInfo_ = AdInfo{placement};
    try {
        Ads()->ShowAd(Platform::AdFormat::Interstitial, AdConfig::InterstitialAdUnitId, placement, interstitialCallbacks_);
    } catch (...) {
        Logger()->Error(std::current_exception(), Ember::ExceptionText(std::current_exception()));
        ReportEvent("video_ads_started", Kind::Interstitial, "fail");
        return;
    }
    // Runs once ShowAd has returned, without waiting for the SDK's Displayed callback.
    if (!OnShowInterstitial) return;
    // Has its own try block, so a listener that throws is logged but not reported as a failed ad.
    try {
        OnShowInterstitial(true);
    } catch (...) {
        Logger()->Error(std::current_exception(), Ember::ExceptionText(std::current_exception()));
    }
}

void AdWrapperAndroidIOS::OnInterstitialDisplayed() {
    ReportEvent("video_ads_started", Kind::Interstitial, "start");
    ReportWatch(Kind::Interstitial, currentAdInfo_.IsAdClicked ? "clicked" : "watched");
}

void AdWrapperAndroidIOS::OnInterstitialDisplayFailed(int32_t errorCode) {
    Load(Kind::Interstitial);
    Logger()->Error(Ember::Format("Interstitial ad failed to display with error code {0}", errorCode));
    ReportEvent("video_ads_started", Kind::Interstitial, "fail");
}

void AdWrapperAndroidIOS::OnInterstitialLoadFailed() {
    // Silent, unlike the rewarded kind.
    ++retryAttempt_;
    // Uses the interstitial counter, so failures of rewarded loads do not lengthen this delay.
    ScheduleLoad(Kind::Interstitial, RetryDelaySeconds(retryAttempt_));
}

}  // namespace Client
