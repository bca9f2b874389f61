#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_SCHEDULE_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key, "key")                                   \
    REF(BattlepassLinkConfig, BattlepassLinkId, BattlepassLinkTable) \
    FIELD(int32_t, Number)                                           \
    FIELD(int32_t, StartAt)                                          \
    FIELD(int32_t, EndAt)

// One season of the seasonal pass; open while StartAt - 1 <= now < EndAt (Unix seconds).
class BattlepassScheduleConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassScheduleConfig, "battlepassSchedule", EMBER_BATTLEPASS_SCHEDULE_MEMBERS)
};

}  // namespace Model::Configs
