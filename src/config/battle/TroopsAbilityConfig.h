#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One ability of one troop level, and the level's default attack.
#define EMBER_TROOPS_ABILITY_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key)                                     \
    REF(TroopsLevelConfig, TroopLevelId, TroopsLevelTable)      \
    REF(IAbility, AbilityId, AbilityTable)                      \
    REF(IAbility, DefaultAbilityId, AbilityTable)

class TroopsAbilityConfig final : public IConfig {
    EMBER_CONFIG_ROW(TroopsAbilityConfig, "troopsAbility", EMBER_TROOPS_ABILITY_MEMBERS)
};

}  // namespace Model::Configs
