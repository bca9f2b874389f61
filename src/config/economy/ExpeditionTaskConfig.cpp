#include "config/economy/ExpeditionTaskConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionTaskConfig, EMBER_EXPEDITION_TASK_MEMBERS)

}  // namespace Model::Configs
