#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The command clock: "now" for the meta rules, Unix seconds including the player's offset.
// The host sets it before each command; meta rules never read the wall clock.
class ICommandTimeManager : public virtual Core::ServiceLocation::IService {
public:
    virtual int64_t Timestamp() = 0;
    // The UTC midnight that begins the day dayNumber days after Timestamp's day (0: today).
    virtual int64_t DayStartAt(int32_t dayNumber) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ICommandTimeManager, "Meta.Managers.ICommandTimeManager")
