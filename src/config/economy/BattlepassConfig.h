#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepass".
class BattlepassConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassConfig, "battlepass", EMBER_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
