#include "config/economy/BattlepassLinkConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/BattlepassStyleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassLinkConfig, EMBER_BATTLEPASS_LINK_MEMBERS)

}  // namespace Model::Configs
