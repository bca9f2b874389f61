#include "config/economy/QuestNodeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestNodeConfig, EMBER_QUEST_NODE_MEMBERS)

}  // namespace Model::Configs
