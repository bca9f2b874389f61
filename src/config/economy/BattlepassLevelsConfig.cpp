#include "config/economy/BattlepassLevelsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassLevelsConfig, EMBER_BATTLEPASS_LEVELS_MEMBERS)

}  // namespace Model::Configs
