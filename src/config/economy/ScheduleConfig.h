#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "schedule".
class ScheduleConfig : public IConfig {
    EMBER_CONFIG_ROW(ScheduleConfig, "schedule", EMBER_SCHEDULE_MEMBERS)
};

}  // namespace Model::Configs
