#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_SCHEDULE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassSchedule".
class BattlepassScheduleConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassScheduleConfig, "battlepassSchedule", EMBER_BATTLEPASS_SCHEDULE_MEMBERS)
};

}  // namespace Model::Configs
