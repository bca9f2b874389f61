#include "config/economy/AvatarSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/AvatarConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AvatarSetConfig, EMBER_AVATAR_SET_MEMBERS)

}  // namespace Model::Configs
