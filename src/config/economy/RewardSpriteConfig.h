#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_REWARD_SPRITE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rewardSprite".
class RewardSpriteConfig : public IConfig {
    EMBER_CONFIG_ROW(RewardSpriteConfig, "rewardSprite", EMBER_REWARD_SPRITE_MEMBERS)
};

}  // namespace Model::Configs
