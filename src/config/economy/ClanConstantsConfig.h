#pragma once
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_CONSTANTS_MEMBERS(FIELD, REF, IDLIST)

// The one row of the table "clanConstants".
class ClanConstantsConfig : public IConfig {
    EMBER_CONFIG_ROW(ClanConstantsConfig, "clanConstants", EMBER_CLAN_CONSTANTS_MEMBERS)
};

}  // namespace Model::Configs
