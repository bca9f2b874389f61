#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/ICommandTimeManager.h"

namespace Meta::Managers {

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

EMBER_TYPE_NAME(Meta::Managers::SettableCommandTimeManager, "Meta.Managers.SettableCommandTimeManager")
