#include "config/economy/CardChestSequenceConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CardChestConfig.h"
#include "config/economy/TroopChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CardChestSequenceConfig, EMBER_CARD_CHEST_SEQUENCE_MEMBERS)

}  // namespace Model::Configs
