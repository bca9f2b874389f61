/*
 * Turns the consent form's callback into a task that the consent flow can await. SetCheckCmp
 * completes one task source, and WaitForCmpConsent goes on to Request only when that flag is true.
 * Request registers a one-shot handler on the provider, starts the form and returns a task which
 * the handler completes after sending the analytics. The source of the latest request stays in
 * waitConsentTcs_, where CanReRequestConsent looks for its answer.
 */
#include "client/features/ads/GoogleCmpService.h"

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/ads/CMPServiceGoogleProvider.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.GoogleCmpService");
    return logger;
}

// The device's local clock advances with real time; only differences of it are reported.
double LocalNow() { return Platform::Time::RealtimeSinceStartupAsDouble(); }

}  // namespace

GoogleCmpService::GoogleCmpService() : GoogleCmpService(std::make_unique<CMPServiceGoogleProvider>()) {}

GoogleCmpService::GoogleCmpService(std::unique_ptr<CMPServiceGoogleProvider> provider)
    : cmpProvider_(std::move(provider)) {}

GoogleCmpService::~GoogleCmpService() = default;

void GoogleCmpService::SetCheckCmp(bool checkCmp) { checkCmpTcs_.TrySetResult(checkCmp); }

ConsentStatus GoogleCmpService::CurrentStatus() const { return cmpProvider_->CurrentStatus(); }

Tasks::Task<ConsentStatus> GoogleCmpService::WaitForCmpConsent() {
    const bool checkCmp = co_await checkCmpTcs_.GetTask();
    // No request is made on this path, so waitConsentTcs_ stays empty.
    if (!checkCmp) co_return ConsentStatus::Unknown;
    co_return co_await Request(true);
}

Tasks::Task<ConsentStatus> GoogleCmpService::ReRequestConsent() { return Request(false); }

Tasks::Task<ConsentStatus> GoogleCmpService::Request(bool firstTime) {
    // Replaces the source of an earlier request, so CanReRequestConsent is false until this one is
    // answered.
    waitConsentTcs_.emplace();
    // The handler captures this copy, not the member, and so completes its own request even after
    // the member was replaced.
    auto completion = *waitConsentTcs_;
    // The id exists only once AddOnConsentReceived has returned, yet the handler needs it to
    // remove itself. The shared cell is filled before the form starts, so an answer given inside
    // the request already finds the real id.
    auto handlerId = std::make_shared<ICMPService::HandlerId>(0);
    *handlerId = cmpProvider_->AddOnConsentReceived([this, completion, handlerId](const ConsentResult& result) mutable {
        cmpProvider_->RemoveOnConsentReceived(*handlerId);
        // Both failure branches below keep Unknown.
        ConsentStatus status = ConsentStatus::Unknown;
        if (result.Error) {
            Logger()->Error(Ember::Format("CONSENT: CMP error code '{0}', message '{1}'", result.Error->ErrorCode,
                                          result.Error->Message));
        } else if (result.IsConsentReceived) {
            status = result.Status;
        } else {
            Logger()->Error("CONSENT: CMP response !IsConsentReceived");
        }
        Logger()->Info(Ember::Format("CONSENT: CMP status {0}", ConsentStatusName(status)));
        // Sent for every outcome: an error with code 3 reports code 3 and its message, while an
        // answer without an error reports code 0 and an empty error value.
        MetricsWrapper::Instance().ReportEvent(
            "google_cmp_completed",
            AnalyticsPayload{{"status", std::string(ConsentStatusName(status))},
                             {"error", result.Error ? AnalyticsValue(result.Error->Message) : AnalyticsValue()},
                             {"code", result.Error ? result.Error->ErrorCode : 0},
                             {"is_consent_received", result.IsConsentReceived}});
        AnalyticsConsentResult(result.IsConsentReceived);
        // Comes last because it may resume the waiting coroutine, which then finds the reports
        // already sent.
        completion.TrySetResult(status);
    });
    if (firstTime) {
        // The SDK may answer inside the request: the show report and the time come first.
        AnalyticsRequestConsent();
        cmpProvider_->RequestConsent();
    } else {
        cmpProvider_->ReRequestConsent();
    }
    return completion.GetTask();
}

bool GoogleCmpService::CheckApplies() const {
    // Result is read only from a completed task; before the handshake this answers false instead
    // of waiting.
    const auto check = checkCmpTcs_.GetTask();
    return check.IsCompletedSuccessfully() && check.Result();
}

bool GoogleCmpService::CanReRequestConsent() const {
    if (!CheckApplies()) return false;
    // Before the first request the SDK's own status decides; afterwards the answer of the latest
    // request does.
    if (!waitConsentTcs_) return CurrentStatus() != ConsentStatus::NotRequired;
    const auto request = waitConsentTcs_->GetTask();
    return request.IsCompletedSuccessfully() && request.Result() != ConsentStatus::NotRequired;
}

void GoogleCmpService::AnalyticsRequestConsent() {
    dateTimeRequestConsent_ = LocalNow();
    MetricsWrapper::Instance().ReportEvent("cmp_policy", AnalyticsPayload{{"action", "show"}});
}

void GoogleCmpService::AnalyticsConsentResult(bool isConsentReceived) {
    if (isConsentReceived) {
        // The time is the difference from the stamp taken at the show report: shown at 12.5 and
        // accepted at 20.0 gives 7.5.
        MetricsWrapper::Instance().ReportEvent(
            "cmp_policy", AnalyticsPayload{{"action", "accept"}, {"time", LocalNow() - dateTimeRequestConsent_}});
    } else {
        MetricsWrapper::Instance().ReportEvent("cmp_policy", AnalyticsPayload{{"action", "reject"}});
    }
}

}  // namespace Client
