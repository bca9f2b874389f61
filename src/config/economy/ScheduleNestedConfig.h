#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                        \
    REF(ScheduleConfig, ScheduleId, ScheduleTable)        \
    FIELD(int32_t, Order)                                 \
    REF(IScheduleItem, ItemId, ScheduleItemTable)         \
    FIELD(int32_t, DurationInSeconds)                     \
    REF(RestrictionConfig, RestrictionId, RestrictionTable)

// One entry of a schedule: the item it runs, until when, and the condition to take it.
class ScheduleNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(ScheduleNestedConfig, "scheduleNested", EMBER_SCHEDULE_NESTED_MEMBERS)
};

}  // namespace Model::Configs
