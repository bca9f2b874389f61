#include "config/economy/QuestNodeNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestNodeNestedConfig, EMBER_QUEST_NODE_NESTED_MEMBERS)

}  // namespace Model::Configs
