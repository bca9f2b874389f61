#include "config/economy/BattlepassLevelsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/IRewardBattlePass.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassLevelsConfig, EMBER_BATTLEPASS_LEVELS_MEMBERS)

}  // namespace Model::Configs
