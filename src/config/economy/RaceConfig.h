#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RACE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "race".
class RaceConfig : public IConfig {
    EMBER_CONFIG_ROW(RaceConfig, "race", EMBER_RACE_MEMBERS)
};

}  // namespace Model::Configs
