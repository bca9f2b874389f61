#include "config/economy/ResourceBundleSpriteConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BundleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceBundleSpriteConfig, EMBER_RESOURCE_BUNDLE_SPRITE_MEMBERS)

}  // namespace Model::Configs
