#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Adds one ability, and names the default attack, of one hero level.
#define EMBER_HERO_ABILITY_MEMBERS(FIELD, REF, IDLIST)    \
    FIELD(std::string, Key)                              \
    REF(HeroLevelConfig, HeroLevelId, HeroLevelTable)    \
    REF(IAbility, AbilityId, AbilityTable)               \
    REF(IAbility, DefaultAbilityId, AbilityTable)

class HeroAbilityConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroAbilityConfig, "heroAbility", EMBER_HERO_ABILITY_MEMBERS)
};

}  // namespace Model::Configs
