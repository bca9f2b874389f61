#include "config/economy/QuestRatioScheduleNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestRatioScheduleNestedConfig, EMBER_QUEST_RATIO_SCHEDULE_NESTED_MEMBERS)

}  // namespace Model::Configs
