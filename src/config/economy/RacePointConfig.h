#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RACE_POINT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "racePoint".
class RacePointConfig : public IConfig {
    EMBER_CONFIG_ROW(RacePointConfig, "racePoint", EMBER_RACE_POINT_MEMBERS)
};

}  // namespace Model::Configs
