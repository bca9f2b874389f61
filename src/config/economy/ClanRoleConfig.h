#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_ROLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "clanRole".
class ClanRoleConfig : public IConfig {
    EMBER_CONFIG_ROW(ClanRoleConfig, "clanRole", EMBER_CLAN_ROLE_MEMBERS)
};

}  // namespace Model::Configs
