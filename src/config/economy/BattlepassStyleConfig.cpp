#include "config/economy/BattlepassStyleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassStyleConfig, EMBER_BATTLEPASS_STYLE_MEMBERS)

}  // namespace Model::Configs
