#include "config/economy/BattlepassConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassConfig, EMBER_BATTLEPASS_MEMBERS)

}  // namespace Model::Configs
