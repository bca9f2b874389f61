#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PVP_LEAGUE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "pvpLeague".
class PvpLeagueConfig : public IConfig {
    EMBER_CONFIG_ROW(PvpLeagueConfig, "pvpLeague", EMBER_PVP_LEAGUE_MEMBERS)
};

}  // namespace Model::Configs
