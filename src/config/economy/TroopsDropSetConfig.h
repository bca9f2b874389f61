#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOPS_DROP_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "troopsDropSet".
class TroopsDropSetConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopsDropSetConfig, "troopsDropSet", EMBER_TROOPS_DROP_SET_MEMBERS)
};

}  // namespace Model::Configs
