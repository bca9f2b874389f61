#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_TYPE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassType".
class BattlepassTypeConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassTypeConfig, "battlepassType", EMBER_BATTLEPASS_TYPE_MEMBERS)
};

}  // namespace Model::Configs
