#include "config/economy/CardChestSequenceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CardChestSequenceConfig, EMBER_CARD_CHEST_SEQUENCE_MEMBERS)

}  // namespace Model::Configs
