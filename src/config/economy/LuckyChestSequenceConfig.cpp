#include "config/economy/LuckyChestSequenceConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/ModifierRandomConfig.h"
#include "config/economy/TroopChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LuckyChestSequenceConfig, EMBER_LUCKY_CHEST_SEQUENCE_MEMBERS)

}  // namespace Model::Configs
