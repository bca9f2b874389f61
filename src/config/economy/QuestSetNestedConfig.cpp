#include "config/economy/QuestSetNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestSetNestedConfig, EMBER_QUEST_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
