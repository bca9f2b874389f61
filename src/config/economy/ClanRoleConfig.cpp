#include "config/economy/ClanRoleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanRoleConfig, EMBER_CLAN_ROLE_MEMBERS)

}  // namespace Model::Configs
