#include "config/economy/ClanAvatarConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanAvatarConfig, EMBER_CLAN_AVATAR_MEMBERS)

}  // namespace Model::Configs
