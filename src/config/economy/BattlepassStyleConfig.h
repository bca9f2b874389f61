#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_STYLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassStyle".
class BattlepassStyleConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassStyleConfig, "battlepassStyle", EMBER_BATTLEPASS_STYLE_MEMBERS)
};

}  // namespace Model::Configs
