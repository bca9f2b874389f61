#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_LEVEL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rouletteLevel".
class RouletteLevelConfig : public IConfig {
    EMBER_CONFIG_ROW(RouletteLevelConfig, "rouletteLevel", EMBER_ROULETTE_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
