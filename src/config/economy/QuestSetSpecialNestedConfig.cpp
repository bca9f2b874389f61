#include "config/economy/QuestSetSpecialNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestSetSpecialNestedConfig, EMBER_QUEST_SET_SPECIAL_NESTED_MEMBERS)

}  // namespace Model::Configs
