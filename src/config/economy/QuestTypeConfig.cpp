#include "config/economy/QuestTypeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestTypeConfig, EMBER_QUEST_TYPE_MEMBERS)

}  // namespace Model::Configs
