#include "config/economy/LuckyChestSequenceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LuckyChestSequenceConfig, EMBER_LUCKY_CHEST_SEQUENCE_MEMBERS)

}  // namespace Model::Configs
