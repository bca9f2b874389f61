/*
 * Declares a battlefield ability row with just a key and an ability info reference. It implements
 * IBattleFieldAbility instead of IAbility, so it has no characteristics, and its list of
 * battlefield values is empty.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IBattleFieldAbility.h"

namespace Model::Configs {

#define EMBER_ABILITY_DISABLE_HERO_ABILITY_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                             \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)

// A row of the table "abilityDisableHeroAbility".
class AbilityDisableHeroAbilityConfig final : public IConfig, public IBattleFieldAbility {
    EMBER_CONFIG_ROW(AbilityDisableHeroAbilityConfig, "abilityDisableHeroAbility", EMBER_ABILITY_DISABLE_HERO_ABILITY_MEMBERS)

    std::vector<int32_t> GetBattlefieldAbilityValues() const override;
};

}  // namespace Model::Configs
