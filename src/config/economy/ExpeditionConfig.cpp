#include "config/economy/ExpeditionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionConfig, EMBER_EXPEDITION_MEMBERS)

}  // namespace Model::Configs
