#pragma once

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The player's subscriptions and trials.
class IVipService : public virtual Core::ServiceLocation::IService {
public:
    // Moves the subscription's end seconds on from its saved end, or from now once it ended.
    virtual void AddSubscriptionDuration(const std::string& subscriptionType, int32_t seconds) = 0;
    // The one token the trials' delayed grants share.
    virtual Core::PlacementTokenPtr DemoPlacement() = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IVipService, "Meta.Managers.IVipService")
