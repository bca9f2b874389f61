#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_RATIO_SCHEDULE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questRatioSchedule".
class QuestRatioScheduleConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestRatioScheduleConfig, "questRatioSchedule", EMBER_QUEST_RATIO_SCHEDULE_MEMBERS)
};

}  // namespace Model::Configs
