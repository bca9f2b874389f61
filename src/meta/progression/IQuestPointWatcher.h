#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The host's watcher of the regular pass's experience (the clan points); the device's does
// nothing, the server's counts.
class IQuestPointWatcher : public virtual Core::ServiceLocation::IService {
public:
    virtual void Add(int32_t points) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IQuestPointWatcher, "Meta.Managers.IQuestPointWatcher")
