#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A sprite inside an asset bundle: its name there and the bundle.
#define EMBER_RESOURCE_BUNDLE_SPRITE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                      \
    FIELD(std::optional<std::string>, Path)                      \
    REF(BundleConfig, Bundle, BundleTable)

// A row of the table "resourceBundleSprite".
class ResourceBundleSpriteConfig final : public IConfig {
    EMBER_CONFIG_ROW(ResourceBundleSpriteConfig, "resourceBundleSprite", EMBER_RESOURCE_BUNDLE_SPRITE_MEMBERS)
};

}  // namespace Model::Configs
