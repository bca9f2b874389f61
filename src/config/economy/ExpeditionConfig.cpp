#include "config/economy/ExpeditionConfig.h"

#include "config/economy/ExpeditionFactionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionConfig, EMBER_EXPEDITION_MEMBERS)

}  // namespace Model::Configs
