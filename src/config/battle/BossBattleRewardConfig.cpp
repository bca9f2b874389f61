#include "config/battle/BossBattleRewardConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BossConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BossBattleRewardConfig, EMBER_BOSS_BATTLE_REWARD_MEMBERS)

}  // namespace Model::Configs
