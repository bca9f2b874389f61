#include "config/economy/ExpeditionFactionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionFactionConfig, EMBER_EXPEDITION_FACTION_MEMBERS)

}  // namespace Model::Configs
