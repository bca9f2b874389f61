#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_REWARD_SPRITE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                      \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)

// The icon of a match reward kind; the key names the kind as written, case aside.
class RewardSpriteConfig : public IConfig {
    EMBER_CONFIG_ROW(RewardSpriteConfig, "rewardSprite", EMBER_REWARD_SPRITE_MEMBERS)
};

}  // namespace Model::Configs
