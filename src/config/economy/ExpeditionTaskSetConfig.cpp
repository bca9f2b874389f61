#include "config/economy/ExpeditionTaskSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionTaskSetConfig, EMBER_EXPEDITION_TASK_SET_MEMBERS)

}  // namespace Model::Configs
