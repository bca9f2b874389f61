#include "config/economy/ExpeditionGlobalGoalConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionGlobalGoalConfig, EMBER_EXPEDITION_GLOBAL_GOAL_MEMBERS)

}  // namespace Model::Configs
