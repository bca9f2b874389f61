#include "client/features/ads/GoogleCmpService.h"

#include "platform/sdk/ConsentService.h"

namespace Client {

GoogleCmpService::GoogleCmpService() = default;
GoogleCmpService::~GoogleCmpService() = default;

bool GoogleCmpService::CanReRequestConsent() const { return checkSucceeded_ && formApplies_; }

void GoogleCmpService::SetConsentCheck(bool succeeded, bool formApplies) {
    checkSucceeded_ = succeeded;
    formApplies_ = formApplies;
}

Tasks::Task<GoogleCmpService::ConsentStatus> GoogleCmpService::ReRequestConsent() {
    Tasks::TaskCompletionSource<ConsentStatus> answer;
    Platform::ConsentService::Current()->ShowPrompt([answer](Platform::ConsentStatus status) mutable {
        // Refused and anything unreadable both count as not given.
        answer.TrySetResult(status == Platform::ConsentStatus::Given ? ConsentStatus::Given : ConsentStatus::NotGiven);
    });
    return answer.GetTask();
}

}  // namespace Client
