#pragma once
// The renewed consent request of the settings: whether the player may be asked again, and the
// platform's consent form shown again. An answer that is not a clear "given" counts as not
// given, and nothing is sent on the player's behalf.

#include <memory>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Platform {
class IConsentService;
}

namespace Client {

class GoogleCmpService final : public virtual Meta::Core::ServiceLocation::IService {
public:
    enum class ConsentStatus { NotGiven, Given };

    GoogleCmpService();
    ~GoogleCmpService() override;

    // True once the platform's consent check succeeded and its form applies to this player.
    bool CanReRequestConsent() const;
    // The consent flow records what the platform's check found.
    void SetConsentCheck(bool succeeded, bool formApplies);
    // Shows the platform's consent form again; the task ends with the player's answer.
    Tasks::Task<ConsentStatus> ReRequestConsent();

private:
    bool checkSucceeded_ = false;
    bool formApplies_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GoogleCmpService, "Client.GoogleCmpService")
