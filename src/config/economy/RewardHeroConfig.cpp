#include "config/economy/RewardHeroConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardHeroConfig, EMBER_REWARD_HERO_MEMBERS)

}  // namespace Model::Configs
