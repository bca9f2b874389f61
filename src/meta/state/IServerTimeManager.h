#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The server clock, Unix seconds without the player's offset; the replay bounds record times by it.
class IServerTimeManager : public virtual Core::ServiceLocation::IService {
public:
    virtual int64_t Now() = 0;
};

// A server clock the host sets by hand.
class SettableServerTimeManager final : public IServerTimeManager {
public:
    int64_t Now() override { return now_; }
    void SetNow(int64_t now) { now_ = now; }

private:
    int64_t now_ = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IServerTimeManager, "Meta.Managers.IServerTimeManager")
EMBER_TYPE_NAME(Meta::Managers::SettableServerTimeManager, "Meta.Managers.SettableServerTimeManager")
