#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The player's progress as the offer rows read it.
class IPlayerManager : public virtual Core::ServiceLocation::IService {
public:
    // The player's current campaign level.
    virtual int32_t CurrentLevel() = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IPlayerManager, "Meta.Managers.IPlayerManager")
