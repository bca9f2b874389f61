#include "config/economy/TroopChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopChestConfig, EMBER_TROOP_CHEST_MEMBERS)

}  // namespace Model::Configs
