#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceBundleSpriteConfig, EMBER_RESOURCE_BUNDLE_SPRITE_MEMBERS)

}  // namespace Model::Configs
