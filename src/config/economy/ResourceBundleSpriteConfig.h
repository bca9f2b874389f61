#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RESOURCE_BUNDLE_SPRITE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "resourceBundleSprite".
class ResourceBundleSpriteConfig : public IConfig {
    EMBER_CONFIG_ROW(ResourceBundleSpriteConfig, "resourceBundleSprite", EMBER_RESOURCE_BUNDLE_SPRITE_MEMBERS)
};

}  // namespace Model::Configs
