#include "config/economy/RewardChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardChestConfig, EMBER_REWARD_CHEST_MEMBERS)

}  // namespace Model::Configs
