#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_RATIO_SCHEDULE_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                    \
    REF(QuestRatioScheduleConfig, SheduleId, QuestRatioScheduleTable) \
    FIELD(int32_t, DayStart)                                          \
    FIELD(int32_t, DayEnd)                                            \
    FIELD(int32_t, Free)                                              \
    FIELD(int32_t, Premium)

// How many free and premium special quests are active on an inclusive range of pass days.
class QuestRatioScheduleNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestRatioScheduleNestedConfig, "questRatioScheduleNested",
                     EMBER_QUEST_RATIO_SCHEDULE_NESTED_MEMBERS)
};

}  // namespace Model::Configs
