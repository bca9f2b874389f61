#include "config/economy/ExpeditionTaskConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ExpeditionGlobalGoalConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionTaskConfig, EMBER_EXPEDITION_TASK_MEMBERS)

}  // namespace Model::Configs
