#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_ROLL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rouletteRoll".
class RouletteRollConfig : public IConfig {
    EMBER_CONFIG_ROW(RouletteRollConfig, "rouletteRoll", EMBER_ROULETTE_ROLL_MEMBERS)
};

}  // namespace Model::Configs
