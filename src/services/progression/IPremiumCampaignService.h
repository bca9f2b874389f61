#pragma once

#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class IPremiumCampaignService : public virtual Core::ServiceLocation::IService {
public:
    // Saves the current task set as bought and announces it.
    virtual void BuyCurrentTaskSet() = 0;
    // Starts that task set.
    virtual void ActivateNewTaskSet(const std::string& taskSetKey) = 0;
    // Every reward level is reached and none is gathered yet.
    virtual bool IsAllRewardsAvailable() = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IPremiumCampaignService, "Meta.Managers.IPremiumCampaignService")
