#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_DROP_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "heroDropSetNested".
class HeroDropSetNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroDropSetNestedConfig, "heroDropSetNested", EMBER_HERO_DROP_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
