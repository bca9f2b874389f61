#include "config/economy/QuestSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestSetNestedConfig, EMBER_QUEST_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
