#include "config/economy/AvatarSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AvatarSetConfig, EMBER_AVATAR_SET_MEMBERS)

}  // namespace Model::Configs
