#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TOURNAMENT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "tournament".
class TournamentConfig : public IConfig {
    EMBER_CONFIG_ROW(TournamentConfig, "tournament", EMBER_TOURNAMENT_MEMBERS)
};

}  // namespace Model::Configs
