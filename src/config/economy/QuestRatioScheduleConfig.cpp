#include "config/economy/QuestRatioScheduleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestRatioScheduleConfig, EMBER_QUEST_RATIO_SCHEDULE_MEMBERS)

}  // namespace Model::Configs
