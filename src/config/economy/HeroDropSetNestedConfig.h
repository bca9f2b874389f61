#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_DROP_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                             \
    REF(HeroDropSetConfig, DropSetId, HeroDropSetTable)        \
    REF(HeroConfig, HeroId, HeroTable)                         \
    FIELD(int32_t, Weight)                                     \
    FIELD(int32_t, Shards)

// One hero of a drop set and its weight in the second draw.
class HeroDropSetNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroDropSetNestedConfig, "heroDropSetNested", EMBER_HERO_DROP_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
