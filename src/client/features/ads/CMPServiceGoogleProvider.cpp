/*
 * Leads the player through the SDK's consent steps and reports each outcome to the registered
 * handlers. RequestConsent refreshes the consent info, then has the form shown if required, and
 * ConsentFormClosed raises the result; an error at either step raises a failed result instead. SDK
 * callbacks share a flag with the provider, so answers that come after its destruction are
 * ignored.
 */
#include "client/features/ads/CMPServiceGoogleProvider.h"

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "platform/sdk/ConsentService.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.CMPServiceGoogleProvider");
    return logger;
}

ConsentFormError FromSdk(const Platform::ConsentFormError& error) { return {error.Code, error.Message}; }

}  // namespace

ICMPService::~ICMPService() = default;

CMPServiceGoogleProvider::CMPServiceGoogleProvider(std::shared_ptr<Platform::IConsentService> consent)
    : consent_(std::move(consent)) {}

// Pending SDK callbacks hold their own copy of this flag and test it before they touch the
// provider.
CMPServiceGoogleProvider::~CMPServiceGoogleProvider() { *alive_ = false; }

// An SDK given to the constructor wins; otherwise the current one is asked for on each call.
std::shared_ptr<Platform::IConsentService> CMPServiceGoogleProvider::Sdk() const {
    return consent_ ? consent_ : Platform::ConsentService::Current();
}

ICMPService::HandlerId CMPServiceGoogleProvider::AddOnConsentReceived(Handler handler) {
    // Ids are not reused after a removal, so an old id cannot remove a newer handler.
    const HandlerId id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void CMPServiceGoogleProvider::RemoveOnConsentReceived(HandlerId id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool CMPServiceGoogleProvider::CanRequestAds() const { return Sdk()->CanRequestAds(); }

ConsentStatus CMPServiceGoogleProvider::CurrentStatus() const {
    // Converts by number, so both enums must keep the same values in step.
    return static_cast<ConsentStatus>(static_cast<int32_t>(Sdk()->FormStatus()));
}

void CMPServiceGoogleProvider::RequestConsent() {
    // No statement about the player's age: the SDK keeps its own default.
    Platform::ConsentRequestParameters parameters;
    const auto status = CurrentStatus();
    Logger()->Info(Ember::Format("CONSENT: Start. CMP status {0}", ConsentStatusName(status)));
    // Nothing to ask: the result is raised before this method returns, so handlers must be
    // registered beforehand.
    if (status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained) {
        Raise({true, std::nullopt, status});
        return;
    }
    Sdk()->RequestConsentInfoUpdate(parameters, [this, alive = alive_](std::optional<Platform::ConsentFormError> error) {
        if (*alive) ConsentInfoUpdatedHandler(error);
    });
}

// Has no early exit on the status, so a player who has already answered can open the form again.
void CMPServiceGoogleProvider::ReRequestConsent() {
    Sdk()->ShowPrivacyOptionsForm([this, alive = alive_](std::optional<Platform::ConsentFormError> error) {
        if (*alive) ConsentFormClosed(error);
    });
}

void CMPServiceGoogleProvider::ConsentInfoUpdatedHandler(const std::optional<Platform::ConsentFormError>& error) {
    if (error) {
        Logger()->Info(Ember::Format("CONSENT: ConsentInfoUpdatedHandler. consentError {0} '{1}'", error->Code,
                                     error->Message));
        Raise({false, FromSdk(*error), CurrentStatus()});
        return;
    }
    Logger()->Info("CONSENT: ConsentInfoUpdatedHandler. Show consent form");
    // Success is not raised yet; the result waits for ConsentFormClosed.
    Sdk()->LoadAndShowConsentFormIfRequired([this, alive = alive_](std::optional<Platform::ConsentFormError> closed) {
        if (*alive) ConsentFormClosed(closed);
    });
}

void CMPServiceGoogleProvider::ConsentFormClosed(const std::optional<Platform::ConsentFormError>& error) {
    if (error) {
        Logger()->Info(
            Ember::Format("CONSENT: ConsentFormClosed. consentError {0} '{1}'", error->Code, error->Message));
        Raise({false, FromSdk(*error), CurrentStatus()});
        return;
    }
    // Read again after the form, since the player's answer may have changed it. Success here means
    // that the form step ended without an error; the status tells what the outcome was.
    const auto status = CurrentStatus();
    Logger()->Info(Ember::Format("CONSENT: ConsentFormClosed. Status = {0}", ConsentStatusName(status)));
    Raise({true, std::nullopt, status});
}

void CMPServiceGoogleProvider::Raise(const ConsentResult& result) {
    // A handler removes itself while it runs: raise over a copy.
    const auto handlers = handlers_;
    // Because of the copy, a handler removed during this round may still be called in it, and one
    // added waits for the next result.
    for (const auto& [id, handler] : handlers) {
        if (handler) handler(result);
    }
}

}  // namespace Client
