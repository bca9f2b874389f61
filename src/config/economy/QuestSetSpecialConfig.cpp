#include "config/economy/QuestSetSpecialConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestSetSpecialConfig, EMBER_QUEST_SET_SPECIAL_MEMBERS)

}  // namespace Model::Configs
