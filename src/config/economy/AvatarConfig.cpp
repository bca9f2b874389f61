#include "config/economy/AvatarConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AvatarConfig, EMBER_AVATAR_MEMBERS)

}  // namespace Model::Configs
