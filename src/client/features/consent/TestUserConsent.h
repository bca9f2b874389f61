#pragma once
// A test scene's consent run from scratch: when its object starts it erases the device store,
// so the window shows as on a first start, and runs the flow with a platform step that answers
// Obtained at once. It erases the player's settings, so no shipped template carries it (it is
// not a registered type): tests and development scenes add it in code.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/ConsentStatus.h"
#include "client/core/Task.h"
#include "platform/Component.h"

namespace Client::Consent {

class UserConsentLocalization;

class TestUserConsent final : public Platform::Component {
public:
    TestUserConsent();
    ~TestUserConsent() override;

    // The flow it started; none before its start.
    const std::optional<Tasks::Task<ConsentOutcome>>& Flow() const { return flow_; }
    const std::shared_ptr<UserConsentLocalization>& Localization() const { return localization_; }

protected:
    void Start() override;

private:
    std::shared_ptr<UserConsentLocalization> localization_;
    std::optional<Tasks::Task<ConsentOutcome>> flow_;
};

}  // namespace Client::Consent

EMBER_TYPE_NAME(Client::Consent::TestUserConsent, "Client.Consent.TestUserConsent")
