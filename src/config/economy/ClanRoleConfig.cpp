#include "config/economy/ClanRoleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanRoleConfig, EMBER_CLAN_ROLE_MEMBERS)

}  // namespace Model::Configs
