#include "config/economy/RewardTroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardTroopsConfig, EMBER_REWARD_TROOPS_MEMBERS)

}  // namespace Model::Configs
