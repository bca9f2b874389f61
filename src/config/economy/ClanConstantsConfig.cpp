#include "config/economy/ClanConstantsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanConstantsConfig, EMBER_CLAN_CONSTANTS_MEMBERS)

}  // namespace Model::Configs
