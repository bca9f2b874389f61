#pragma once
// The platform step of the consent flow: once the handshake says whether the platform's consent
// check applies, runs the SDK's consent form and reports how it ended; the settings popup can
// show the privacy options again.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/ConsentStatus.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class CMPServiceGoogleProvider;

class GoogleCmpService final : public virtual Meta::Core::ServiceLocation::IService {
public:
    GoogleCmpService();
    explicit GoogleCmpService(std::unique_ptr<CMPServiceGoogleProvider> provider);
    ~GoogleCmpService() override;

    // The handshake's "cmp" flag; only the first call counts.
    void SetCheckCmp(bool checkCmp);
    // Unknown at once when the check does not apply; otherwise the status the form ended with
    // (Unknown after an SDK error). Waits for the handshake first.
    Tasks::Task<ConsentStatus> WaitForCmpConsent();
    // The privacy-options form; its answer as WaitForCmpConsent gives it.
    Tasks::Task<ConsentStatus> ReRequestConsent();
    bool CanReRequestConsent() const;
    // True once the handshake said that the platform's check applies.
    bool CheckApplies() const;
    // The SDK's status now, without asking.
    ConsentStatus CurrentStatus() const;

    CMPServiceGoogleProvider& Provider() { return *cmpProvider_; }

private:
    Tasks::Task<ConsentStatus> Request(bool firstTime);
    void AnalyticsRequestConsent();
    void AnalyticsConsentResult(bool isConsentReceived);

    Tasks::TaskCompletionSource<bool> checkCmpTcs_;
    std::unique_ptr<CMPServiceGoogleProvider> cmpProvider_;
    std::optional<Tasks::TaskCompletionSource<ConsentStatus>> waitConsentTcs_;
    double dateTimeRequestConsent_ = 0.0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GoogleCmpService, "Client.GoogleCmpService")
