#include "config/economy/PvpExtraBattlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpExtraBattlesConfig, EMBER_PVP_EXTRA_BATTLES_MEMBERS)

}  // namespace Model::Configs
