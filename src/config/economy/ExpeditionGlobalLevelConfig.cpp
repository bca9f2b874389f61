/*
 * Declares the global expedition level row, including its two count maps.
 */
#include "config/economy/ExpeditionGlobalLevelConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionGlobalLevelConfig, EMBER_EXPEDITION_GLOBAL_LEVEL_MEMBERS)

}  // namespace Model::Configs
