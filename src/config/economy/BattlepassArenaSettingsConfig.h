#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_ARENA_SETTINGS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassArenaSettings".
class BattlepassArenaSettingsConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassArenaSettingsConfig, "battlepassArenaSettings",
                     EMBER_BATTLEPASS_ARENA_SETTINGS_MEMBERS)
};

}  // namespace Model::Configs
