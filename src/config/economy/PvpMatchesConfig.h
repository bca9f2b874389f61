#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PVP_MATCHES_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "pvpMatches".
class PvpMatchesConfig : public IConfig {
    EMBER_CONFIG_ROW(PvpMatchesConfig, "pvpMatches", EMBER_PVP_MATCHES_MEMBERS)
};

}  // namespace Model::Configs
