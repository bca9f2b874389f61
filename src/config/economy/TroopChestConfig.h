#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOP_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "troopChest".
class TroopChestConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopChestConfig, "troopChest", EMBER_TROOP_CHEST_MEMBERS)
};

}  // namespace Model::Configs
