#include "config/economy/QuestTypeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestNodeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestTypeConfig, EMBER_QUEST_TYPE_MEMBERS)

}  // namespace Model::Configs
