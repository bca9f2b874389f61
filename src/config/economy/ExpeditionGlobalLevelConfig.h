#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_GLOBAL_LEVEL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "expeditionGlobalLevel".
class ExpeditionGlobalLevelConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionGlobalLevelConfig, "expeditionGlobalLevel",
                     EMBER_EXPEDITION_GLOBAL_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
