#include "config/battle/RarityConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RarityConfig, EMBER_RARITY_MEMBERS)

}  // namespace Model::Configs
