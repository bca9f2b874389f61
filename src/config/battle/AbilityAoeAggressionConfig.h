/*
 * Declares a config row for an area ability with a radius, an attack type and a target
 * restriction. It implements the ability interface but reports no characteristics.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// None of these members reaches a description: a new field here stays unseen there until
// GetCharacteristics is changed to list it.
#define EMBER_ABILITY_AOE_AGGRESSION_MEMBERS(FIELD, REF, IDLIST)                 \
    FIELD(std::string, Key)                                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                      \
    FIELD(float, AoeRadius)                                                      \
    FIELD(std::optional<std::string>, AttackType)                                \
    REF(AbilityRestrictionConfig, TargetRestrictionId, AbilityRestrictionTable)

// A row of the table "abilityAoeAggression".
class AbilityAoeAggressionConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoeAggressionConfig, "abilityAoeAggression", EMBER_ABILITY_AOE_AGGRESSION_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Gives a default-constructed value; the radius is not reported here, unlike in
    // AbilityAoeAttackReductionConfig.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
