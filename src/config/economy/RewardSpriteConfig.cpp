/*
 * Expands the sprite row's member list, with its icon's config included.
 */
#include "config/economy/RewardSpriteConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RewardSpriteConfig, EMBER_REWARD_SPRITE_MEMBERS)

}  // namespace Model::Configs
