#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "scheduleNested".
class ScheduleNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(ScheduleNestedConfig, "scheduleNested", EMBER_SCHEDULE_NESTED_MEMBERS)
};

}  // namespace Model::Configs
