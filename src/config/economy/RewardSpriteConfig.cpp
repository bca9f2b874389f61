#include "config/economy/RewardSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardSpriteConfig, EMBER_REWARD_SPRITE_MEMBERS)

}  // namespace Model::Configs
