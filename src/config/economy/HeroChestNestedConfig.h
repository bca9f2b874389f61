#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_CHEST_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "heroChestNested".
class HeroChestNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroChestNestedConfig, "heroChestNested", EMBER_HERO_CHEST_NESTED_MEMBERS)
};

}  // namespace Model::Configs
