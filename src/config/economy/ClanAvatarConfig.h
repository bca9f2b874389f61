#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_AVATAR_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "clanAvatar".
class ClanAvatarConfig : public IConfig {
    EMBER_CONFIG_ROW(ClanAvatarConfig, "clanAvatar", EMBER_CLAN_AVATAR_MEMBERS)
};

}  // namespace Model::Configs
