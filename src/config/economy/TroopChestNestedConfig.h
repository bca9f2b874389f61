#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOP_CHEST_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "troopChestNested".
class TroopChestNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopChestNestedConfig, "troopChestNested", EMBER_TROOP_CHEST_NESTED_MEMBERS)
};

}  // namespace Model::Configs
