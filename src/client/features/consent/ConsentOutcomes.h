#pragma once
// The one place the consent flow's outcome goes on: the ad SDK hears consent given or refused
// (and no statement about the player's age), "CMPAccepted" is stored only once a later start
// need not ask again, and the analytics hold gets the same answer.

#include <functional>

#include "client/core/ConsentStatus.h"
#include "client/core/IAnalyticsConsent.h"

namespace Client::Consent {

inline constexpr const char* CmpAcceptedKey = "CMPAccepted";

// setAnalyticsAnswer stores the answer where the analytics hold reads it; the hold then sends
// or drops what it kept.
IAnalyticsConsent::Answer PassConsentOutcome(const ConsentOutcome& outcome,
                                             const std::function<void(IAnalyticsConsent::Answer)>& setAnalyticsAnswer);

}  // namespace Client::Consent
