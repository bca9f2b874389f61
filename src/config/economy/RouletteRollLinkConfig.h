#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_ROLL_LINK_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rouletteRollLink".
class RouletteRollLinkConfig : public IConfig {
    EMBER_CONFIG_ROW(RouletteRollLinkConfig, "rouletteRollLink", EMBER_ROULETTE_ROLL_LINK_MEMBERS)
};

}  // namespace Model::Configs
