#include "config/economy/QuestSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestSetConfig, EMBER_QUEST_SET_MEMBERS)

}  // namespace Model::Configs
