#include "client/startup/ConsentFlow.h"

#include <mutex>

#include "base/ExceptionText.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/analytics/AttributionComponents.h"
#include "client/core/ServiceLocator.h"
#include "client/features/consent/ConsentOutcomes.h"
#include "client/features/consent/UserConsentManager.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/sdk/AdsService.h"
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

// Absent, 0 or not an integer: the flow still has to run.
bool IsDone(std::string_view key) { return Consent::StoredInteger(key).value_or(0) != 0; }

// Only a stored 1 says that no later start needs to ask the platform form again.
bool IsCmpAccepted() { return Consent::StoredInteger(ConsentFlow::CmpAcceptedKey).value_or(0) == 1; }

Tasks::Task<ConsentStatus> PlatformStep(std::shared_ptr<GoogleCmpService> cmp, bool cmpAcceptedBefore) {
    if (!cmp) co_return ConsentStatus::Unknown;
    if (cmpAcceptedBefore) co_return cmp->CurrentStatus();
    co_return co_await cmp->WaitForCmpConsent();
}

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
    Consent::UserConsentManager::Reset();
}

ConsentFlow::ConsentFlow() = default;

ConsentFlow::~ConsentFlow() = default;

void ConsentFlow::Start(const std::string& adMediationKey) {
    if (state_ != State::NotStarted) return;
    state_ = State::Running;
    acceptedBefore_ = IsDone(GdprAcceptedKey);
    cmpAcceptedBefore_ = IsCmpAccepted();
    // The hold keeps every event until this flow has the answer.
    MetricsWrapper::Instance().SetConsent(shared_from_this());
    // Nothing is requested of the ad SDK before it hears the outcome.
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
    if (state_ == State::Completed && !adSdkTold_ && outcome_) PassOn(*outcome_);
}

void ConsentFlow::ReleaseDelay() {
    if (!delayStart_) delayStart_ = Platform::Time::RealtimeSinceStartupAsDouble();
}

void ConsentFlow::SignInCompleted() { signedIn_ = true; }

void ConsentFlow::Poll() {
    if (state_ != State::Running) return;
    try {
        const bool answeredBefore = acceptedBefore_ && cmpAcceptedBefore_;
        if (initialized_ && !agreed_) {
            if (answeredBefore) {
                PassOn({true, false, ConsentStatus::Unknown});
                agreed_ = true;
            } else if (signedIn_ && !promptAsked_) {
                AskForConsent();
            }
        }
        if (gdpr_ && gdpr_->IsCompleted() && !agreed_) {
            ConsentOutcome outcome = gdpr_->Result();
            // A stored platform answer, or a check the handshake switched off, asked nothing.
            outcome.PlatformStepApplied = !cmpAcceptedBefore_ && cmp_ && cmp_->CheckApplies();
            if (outcome.WindowAccepted) Platform::Preferences::Current()->SetString(GdprAcceptedKey, "1");
            PassOn(outcome);
            agreed_ = true;
        }
        if (agreed_) {
            Finish();
            return;
        }
        const bool delayWon = !initialized_ && delayStart_ &&
                              Platform::Time::RealtimeSinceStartupAsDouble() - *delayStart_ >= GracePeriodSeconds;
        if (delayWon && answeredBefore) {
            // The answer stored on an earlier start stands; the ad SDK simply was slow.
            outcome_ = ConsentOutcome{true, false, ConsentStatus::Unknown};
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
    Consent::ConsentHandlers handlers;
    handlers.OnGDPRShow = [this] {
        gdprShownAt_ = Platform::Time::RealtimeSinceStartupAsDouble();
        MetricsWrapper::Instance().ReportEvent("gdpr_policy", AnalyticsPayload{{"action", "show"}});
    };
    handlers.OnGDPRAccept = [this] {
        const double time = Platform::Time::RealtimeSinceStartupAsDouble() - gdprShownAt_;
        MetricsWrapper::Instance().ReportEvent("gdpr_policy", AnalyticsPayload{{"action", "accept"}, {"time", time}});
    };
    gdpr_ = Consent::UserConsentManager::Instance().HandleGdpr(
        handlers, nullptr, [cmp = cmp_, cmpAcceptedBefore = cmpAcceptedBefore_] {
            return PlatformStep(cmp, cmpAcceptedBefore);
        });
}

void ConsentFlow::PassOn(const ConsentOutcome& outcome) {
    outcome_ = outcome;
    adSdkTold_ = true;
    Consent::PassConsentOutcome(outcome, [this](Answer answer) { answer_ = answer; });
    // Only after the outcome: a refusal still allows non-personalised ads.
    if (AdWrapper* wrapper = AdWrapper::Instance()) wrapper->Initialize();
    // The SDKs that learn about the player start only on a given consent.
    if (answer_ == Answer::Given) CreateAttributionObjects(ServiceLocator::Instance());
}

void ConsentFlow::Finish() {
    state_ = State::Completed;
    MetricsWrapper::Instance().ConsentAnswered();
}

}  // namespace Client::Startup
