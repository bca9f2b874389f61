#include "config/economy/QuestRatioScheduleNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestRatioScheduleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestRatioScheduleNestedConfig, EMBER_QUEST_RATIO_SCHEDULE_NESTED_MEMBERS)

}  // namespace Model::Configs
