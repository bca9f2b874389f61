#include "config/economy/TroopChestNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/RarityConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopsDropSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopChestNestedConfig, EMBER_TROOP_CHEST_NESTED_MEMBERS)

}  // namespace Model::Configs
