#pragma once
// The placed army's cached rating, for features that sit below the battle client that keeps it.

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class IArmyPowerCache : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IArmyPowerCache() override;
    virtual int32_t GetCachedPower() = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IArmyPowerCache, "Client.IArmyPowerCache")
