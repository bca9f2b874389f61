#pragma once
// The rate-us request, implemented by the rate-us feature.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class IRateManager : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IRateManager() override;
    // Starts watching for the moment to ask the player for a rating.
    virtual void RequestRateUs() = 0;
    // Starts the platform's in-app review.
    virtual void RateApp() = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IRateManager, "Client.IRateManager")
