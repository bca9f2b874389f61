#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_GLORY_ROAD_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "gloryRoad".
class GloryRoadConfig : public IConfig {
    EMBER_CONFIG_ROW(GloryRoadConfig, "gloryRoad", EMBER_GLORY_ROAD_MEMBERS)
};

}  // namespace Model::Configs
