#include "config/economy/QuestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestConfig, EMBER_QUEST_MEMBERS)

}  // namespace Model::Configs
