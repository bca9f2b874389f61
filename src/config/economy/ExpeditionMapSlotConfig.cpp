#include "config/economy/ExpeditionMapSlotConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionMapSlotConfig, EMBER_EXPEDITION_MAP_SLOT_MEMBERS)

}  // namespace Model::Configs
