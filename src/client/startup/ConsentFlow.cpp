#include "client/startup/ConsentFlow.h"

#include <mutex>

#include "base/Format.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/ads/AdWrapper.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/ConsentService.h"
#include "platform/time/Time.h"

namespace Client::Startup {
namespace {

std::mutex& InstanceLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<ConsentFlow>& InstanceSlot() {
    static std::shared_ptr<ConsentFlow> flow;
    return flow;
}

// Only a stored "1" counts; absent, malformed or anything else is not accepted.
bool IsAccepted(std::string_view key) {
    auto preferences = Platform::Preferences::Current();
    return preferences->HasKey(key) && preferences->GetString(key) == "1";
}

std::string Seconds(double value) { return Ember::Format("{0}", value); }

}  // namespace

std::shared_ptr<ConsentFlow> ConsentFlow::Instance() {
    std::lock_guard lock(InstanceLock());
    auto& flow = InstanceSlot();
    if (!flow) flow = std::make_shared<ConsentFlow>();
    return flow;
}

void ConsentFlow::Reset() {
    std::lock_guard lock(InstanceLock());
    InstanceSlot().reset();
}

ConsentFlow::ConsentFlow() = default;

ConsentFlow::~ConsentFlow() = default;

void ConsentFlow::Start(const std::string& adMediationKey) {
    if (state_ != State::NotStarted) return;
    state_ = State::Running;
    acceptedBefore_ = IsAccepted(GdprAcceptedKey);
    cmpAcceptedBefore_ = IsAccepted(CmpAcceptedKey);
    // The hold keeps every event until this flow has the answer.
    MetricsWrapper::Instance().SetConsent(shared_from_this());
    // Tracking and personal data stay off until the answer is given.
    auto ads = Platform::AdsService::Current();
    std::weak_ptr<ConsentFlow> weak = shared_from_this();
    ads->WhenInitialized([weak] {
        if (auto flow = weak.lock()) flow->OnAdsInitialized();
    });
    ads->Initialize(adMediationKey);
}

void ConsentFlow::OnAdsInitialized() {
    initialized_ = true;
    // The grace period ended before the SDK came up: it hears the stored answer now.
    if (state_ == State::Completed && !adSdkTold_) TellAdSdk(answer_.load() == Answer::Given);
}

void ConsentFlow::ReleaseDelay() {
    if (!delayStart_) delayStart_ = Platform::Time::RealtimeSinceStartupAsDouble();
}

void ConsentFlow::SignInCompleted() { signedIn_ = true; }

void ConsentFlow::Poll() {
    if (state_ != State::Running) return;
    try {
        if (initialized_ && !agreed_) {
            if (acceptedBefore_) {
                TellAdSdk(true);
                answer_ = Answer::Given;
                agreed_ = true;
            } else if (signedIn_ && !promptAsked_) {
                AskForConsent();
            }
        }
        if (agreed_) {
            Finish();
            return;
        }
        const bool delayWon = !initialized_ && delayStart_ &&
                              Platform::Time::RealtimeSinceStartupAsDouble() - *delayStart_ >= GracePeriodSeconds;
        if (delayWon && acceptedBefore_) {
            // The answer stored on an earlier start stands; the ad SDK simply was slow.
            answer_ = Answer::Given;
            Finish();
        }
    } catch (const std::exception& e) {
        fault_ = e.what();
        state_ = State::Faulted;
        answer_ = Answer::NotGiven;
        MetricsWrapper::Instance().ConsentAnswered();
    }
}

void ConsentFlow::AskForConsent() {
    promptAsked_ = true;
    gdprShownAt_ = Platform::Time::RealtimeSinceStartupAsDouble();
    MetricsWrapper::Instance().ReportEvent("gdpr_policy", {{"action", std::string("show")}});
    std::weak_ptr<ConsentFlow> weak = shared_from_this();
    Platform::ConsentService::Current()->ShowPrompt([weak](Platform::ConsentStatus status) {
        if (auto flow = weak.lock()) flow->OnAnswered(static_cast<int>(status));
    });
}

void ConsentFlow::OnAnswered(int status) {
    if (agreed_ || state_ != State::Running) return;
    const double now = Platform::Time::RealtimeSinceStartupAsDouble();
    if (static_cast<Platform::ConsentStatus>(status) != Platform::ConsentStatus::Given) {
        // Passed on as what it is: nothing stored, so the next start asks again.
        TellAdSdk(false);
        answer_ = Answer::NotGiven;
        agreed_ = true;
        return;
    }
    MetricsWrapper::Instance().ReportEvent("gdpr_policy",
                                           {{"action", std::string("accept")}, {"time", Seconds(now - gdprShownAt_)}});
    // The one prompt of the headless consent SDK stands for the tracking prompt too.
    MetricsWrapper::Instance().ReportEvent("att_policy", {{"action", std::string("show")}});
    MetricsWrapper::Instance().ReportEvent("att_policy", {{"action", std::string("accept")}, {"time", Seconds(0.0)}});
    TellAdSdk(true);
    auto preferences = Platform::Preferences::Current();
    preferences->SetString(GdprAcceptedKey, "1");
    preferences->SetString(CmpAcceptedKey, "1");
    answer_ = Answer::Given;
    agreed_ = true;
}

void ConsentFlow::TellAdSdk(bool given) {
    adSdkTold_ = true;
    auto ads = Platform::AdsService::Current();
    ads->SetHasUserConsent(given);
    ads->SetIsAgeRestrictedUser(false);
    // Only after the outcome: a refusal still allows non-personalised ads.
    if (AdWrapper* wrapper = AdWrapper::Instance()) wrapper->Initialize();
}

void ConsentFlow::Finish() {
    state_ = State::Completed;
    MetricsWrapper::Instance().ConsentAnswered();
}

}  // namespace Client::Startup
