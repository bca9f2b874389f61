#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_LINK_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rouletteLink".
class RouletteLinkConfig : public IConfig {
    EMBER_CONFIG_ROW(RouletteLinkConfig, "rouletteLink", EMBER_ROULETTE_LINK_MEMBERS)
};

}  // namespace Model::Configs
