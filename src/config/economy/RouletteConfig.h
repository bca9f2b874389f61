#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "roulette".
class RouletteConfig : public IConfig {
    EMBER_CONFIG_ROW(RouletteConfig, "roulette", EMBER_ROULETTE_MEMBERS)
};

}  // namespace Model::Configs
