#include "config/economy/ResourceRewardConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceRewardConfig, EMBER_RESOURCE_REWARD_MEMBERS)

}  // namespace Model::Configs
