#include "config/economy/ExpeditionGlobalGoalConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionGlobalGoalConfig, EMBER_EXPEDITION_GLOBAL_GOAL_MEMBERS)

}  // namespace Model::Configs
