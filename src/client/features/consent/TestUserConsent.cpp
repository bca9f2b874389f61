/*
 * Erases the stored preferences, loads the localization and starts the consent flow with empty
 * handlers, keeping both results for the getters.
 */
#include "client/features/consent/TestUserConsent.h"

#include <utility>

#include "client/features/consent/ConsentHandlers.h"
#include "client/features/consent/UserConsentLocalization.h"
#include "client/features/consent/UserConsentManager.h"
#include "platform/DevicePreferences.h"

namespace Client::Consent {

TestUserConsent::TestUserConsent() : Platform::Component(Platform::ComponentUpdates::None) {}
TestUserConsent::~TestUserConsent() = default;

void TestUserConsent::Start() {
    // Has to come first, so that the flow finds no answer stored by an earlier run.
    Platform::Preferences::Current()->DeleteAll();
    localization_ = UserConsentLocalization::Load();
    UserConsentManager::CmpTask obtained = [] { return Tasks::FromResult(ConsentStatus::Obtained); };
    flow_ = UserConsentManager::Instance().HandleGdpr(ConsentHandlers::Empty(), [] {}, std::move(obtained));
}

}  // namespace Client::Consent
