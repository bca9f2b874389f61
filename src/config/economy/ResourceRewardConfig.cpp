#include "config/economy/ResourceRewardConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceRewardConfig, EMBER_RESOURCE_REWARD_MEMBERS)

}  // namespace Model::Configs
