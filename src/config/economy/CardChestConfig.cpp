#include "config/economy/CardChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CardChestConfig, EMBER_CARD_CHEST_MEMBERS)

}  // namespace Model::Configs
