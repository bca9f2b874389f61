#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                 \
    FIELD(bool, IsLooped)                          \
    FIELD(int32_t, FallbackMaxIterations)          \
    FIELD(int32_t, FallbackDuration)

// A schedule: entries the scheduler steps through in rising Order, each running one item.
class ScheduleConfig : public IConfig {
    EMBER_CONFIG_ROW(ScheduleConfig, "schedule", EMBER_SCHEDULE_MEMBERS)

    using Entries = std::vector<ScheduleNestedConfig*>;

    // The "scheduleNested" rows whose ScheduleId text equals this row's key, by ascending
    // Order; equal orders keep the file's order.
    const Entries& OrderedEntries() const;
    // The index of the first ordered entry whose Order is at least order; -1 when none is.
    int32_t GetIndexByOrder(int32_t order) const;

private:
    OnceValue<Entries> orderedEntries_;
};

}  // namespace Model::Configs
