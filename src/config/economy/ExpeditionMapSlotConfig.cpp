#include "config/economy/ExpeditionMapSlotConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionMapSlotConfig, EMBER_EXPEDITION_MAP_SLOT_MEMBERS)

}  // namespace Model::Configs
