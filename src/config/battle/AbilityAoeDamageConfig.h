/*
 * Declares a config row for area damage whose columns are written once, in a macro list.
 * EMBER_CONFIG_ROW expands that list inside the class and EMBER_CONFIG_DECLARATION takes the same
 * list in the source file, so both see the same columns. Through IAbility the row then turns some
 * of those columns into labelled description values.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// An entry's name becomes a member with a trailing underscore, so Attack is read as Attack_. The
// preprocessor splits arguments at commas, so a type with a bare comma between angle brackets
// would break its entry.
#define EMBER_ABILITY_AOE_DAMAGE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                   \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)   \
    FIELD(float, Aspd)                                        \
    FIELD(float, AoeRadius)                                   \
    FIELD(int32_t, AoeAngle)                                  \
    FIELD(int32_t, Attack)                                    \
    FIELD(float, StunTime)                                    \
    FIELD(float, PushDistance)                                \
    FIELD(int32_t, TriggerNumber)                             \
    FIELD(float, Cooldown)                                    \
    FIELD(std::optional<std::string>, DamageShape)            \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityAoeDamage".
class AbilityAoeDamageConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoeDamageConfig, "abilityAoeDamage", EMBER_ABILITY_AOE_DAMAGE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
