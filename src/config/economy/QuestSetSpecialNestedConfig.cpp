#include "config/economy/QuestSetSpecialNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestSetSpecialConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestSetSpecialNestedConfig, EMBER_QUEST_SET_SPECIAL_NESTED_MEMBERS)

}  // namespace Model::Configs
