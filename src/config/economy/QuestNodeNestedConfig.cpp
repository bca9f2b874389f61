#include "config/economy/QuestNodeNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestNodeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestNodeNestedConfig, EMBER_QUEST_NODE_NESTED_MEMBERS)

}  // namespace Model::Configs
