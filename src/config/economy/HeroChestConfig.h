#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "heroChest".
class HeroChestConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroChestConfig, "heroChest", EMBER_HERO_CHEST_MEMBERS)
};

}  // namespace Model::Configs
