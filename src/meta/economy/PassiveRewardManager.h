#pragma once
// Idle income. Every campaign level change asks it to reload the income row of the new level;
// until idle income is kept here that changes nothing.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class PassiveRewardManager : public virtual Core::ServiceLocation::IService {
public:
    // Picks the income row of the current campaign level.
    virtual void LoadCurrentConfig() {}
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PassiveRewardManager, "Meta.Managers.PassiveRewardManager")
