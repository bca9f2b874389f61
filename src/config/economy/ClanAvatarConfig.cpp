#include "config/economy/ClanAvatarConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanAvatarConfig, EMBER_CLAN_AVATAR_MEMBERS)

}  // namespace Model::Configs
