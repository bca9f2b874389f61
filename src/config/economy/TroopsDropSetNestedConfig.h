#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOPS_DROP_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                               \
    REF(TroopsDropSetConfig, DropSetId, TroopsDropSetTable)      \
    REF(TroopsConfig, TroopsId, TroopsTable)                     \
    FIELD(int32_t, Weight)                                       \
    FIELD(int32_t, Stars)

// One troop of a drop set, its weight in the second draw and the stars it is given with.
class TroopsDropSetNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopsDropSetNestedConfig, "troopsDropSetNested", EMBER_TROOPS_DROP_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
