/*
 * Passes one consent outcome to the ad service, the device store and the analytics answer, then
 * tells the metrics wrapper that consent was answered.
 */
#include "client/features/consent/ConsentOutcomes.h"

#include "client/core/MetricsWrapper.h"
#include "platform/DevicePreferences.h"
#include "platform/sdk/AdsService.h"

namespace Client::Consent {

IAnalyticsConsent::Answer PassConsentOutcome(const ConsentOutcome& outcome,
                                             const std::function<void(IAnalyticsConsent::Answer)>& setAnalyticsAnswer) {
    const bool given = outcome.IsGiven();
    Platform::AdsService::Current()->SetHasUserConsent(given);
    // Once the platform step was applied, only Obtained or NotRequired settles the question;
    // without that step the outcome counts as settled whatever the answer was.
    const bool settled = !outcome.PlatformStepApplied || outcome.Status == ConsentStatus::Obtained ||
                         outcome.Status == ConsentStatus::NotRequired;
    if (settled) Platform::Preferences::Current()->SetString(CmpAcceptedKey, "1");
    const auto answer = given ? IAnalyticsConsent::Answer::Given : IAnalyticsConsent::Answer::NotGiven;
    if (setAnalyticsAnswer) setAnalyticsAnswer(answer);
    // Comes after the setter, so the answer has been handed over before the metrics wrapper is
    // told.
    MetricsWrapper::Instance().ConsentAnswered();
    return answer;
}

}  // namespace Client::Consent
