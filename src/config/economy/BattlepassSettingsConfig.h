#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_SETTINGS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassSettings".
class BattlepassSettingsConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassSettingsConfig, "battlepassSettings", EMBER_BATTLEPASS_SETTINGS_MEMBERS)
};

}  // namespace Model::Configs
