#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_REGION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "clanRegion".
class ClanRegionConfig : public IConfig {
    EMBER_CONFIG_ROW(ClanRegionConfig, "clanRegion", EMBER_CLAN_REGION_MEMBERS)
};

}  // namespace Model::Configs
