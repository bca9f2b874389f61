#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassLevels".
class BattlepassLevelsConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassLevelsConfig, "battlepassLevels", EMBER_BATTLEPASS_LEVELS_MEMBERS)
};

}  // namespace Model::Configs
