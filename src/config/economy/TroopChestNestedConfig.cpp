#include "config/economy/TroopChestNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopChestNestedConfig, EMBER_TROOP_CHEST_NESTED_MEMBERS)

}  // namespace Model::Configs
