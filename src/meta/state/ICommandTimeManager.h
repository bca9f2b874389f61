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

// A command clock the host sets by hand: a replay sets it to each record's timestamp.
class SettableCommandTimeManager final : public ICommandTimeManager {
public:
    int64_t Timestamp() override { return timestamp_; }
    int64_t DayStartAt(int32_t dayNumber) override;
    void SetTimestamp(int64_t timestamp) { timestamp_ = timestamp; }

private:
    int64_t timestamp_ = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ICommandTimeManager, "Meta.Managers.ICommandTimeManager")
EMBER_TYPE_NAME(Meta::Managers::SettableCommandTimeManager, "Meta.Managers.SettableCommandTimeManager")
