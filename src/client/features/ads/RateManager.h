#pragma once
// The rate-us request: asking the player for a rating, and the platform's in-app review.

#include "base/TypeName.h"
#include "client/core/IRateManager.h"

namespace Client {

class RateManager final : public IRateManager {
public:
    RateManager();
    ~RateManager() override;

    // Only logged for now: when to ask is the rate-us flow's choice.
    void RequestRateUs() override;
    // Logs and starts the platform's in-app review.
    void RateApp() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RateManager, "Client.RateManager")
