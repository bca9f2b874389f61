#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_RATIO_SCHEDULE_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questRatioScheduleNested".
class QuestRatioScheduleNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestRatioScheduleNestedConfig, "questRatioScheduleNested",
                     EMBER_QUEST_RATIO_SCHEDULE_NESTED_MEMBERS)
};

}  // namespace Model::Configs
