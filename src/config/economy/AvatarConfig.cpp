#include "config/economy/AvatarConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/IUnit.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AvatarConfig, EMBER_AVATAR_MEMBERS)

}  // namespace Model::Configs
