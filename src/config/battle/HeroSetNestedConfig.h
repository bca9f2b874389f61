/*
 * Links one hero to one set: HeroSetConfig::Heroes scans these rows, matches SetId against its own
 * Key and collects HeroIdRef.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One hero of a hero set.
#define EMBER_HERO_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                              \
    REF(HeroSetConfig, SetId, HeroSetTable)              \
    REF(HeroConfig, HeroId, HeroTable)

class HeroSetNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroSetNestedConfig, "heroSetNested", EMBER_HERO_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
