#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOPS_DROP_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "troopsDropSetNested".
class TroopsDropSetNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopsDropSetNestedConfig, "troopsDropSetNested", EMBER_TROOPS_DROP_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
