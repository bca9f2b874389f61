/*
 * Expands the premium pass row's member list, with the pass type it refers to included.
 */
#include "config/economy/RewardPremiumBattlepassConfig.h"
#include "config/economy/BattlepassTypeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardPremiumBattlepassConfig, EMBER_REWARD_PREMIUM_BATTLEPASS_MEMBERS)

}  // namespace Model::Configs
