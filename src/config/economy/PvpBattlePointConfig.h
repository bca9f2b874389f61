#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PVP_BATTLE_POINT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "pvpBattlePoint".
class PvpBattlePointConfig : public IConfig {
    EMBER_CONFIG_ROW(PvpBattlePointConfig, "pvpBattlePoint", EMBER_PVP_BATTLE_POINT_MEMBERS)
};

}  // namespace Model::Configs
