#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_DROP_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "heroDropSet".
class HeroDropSetConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroDropSetConfig, "heroDropSet", EMBER_HERO_DROP_SET_MEMBERS)
};

}  // namespace Model::Configs
