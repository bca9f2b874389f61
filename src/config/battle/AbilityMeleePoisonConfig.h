/*
 * Declares the row type for a melee attack that also poisons: the columns of a plain melee row
 * plus those for the poison and for its restriction.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Model::Configs {

// The list repeats the melee columns instead of expanding the melee list, so a column added or
// retyped there must be changed here as well. PoisonRestrictionId is a second reference besides
// the ability info, and the .cpp includes AbilityRestrictionConfig.h for it. Attack and
// PoisonDamage are separate columns and are not summed here.
#define EMBER_ABILITY_MELEE_POISON_MEMBERS(FIELD, REF, IDLIST)                   \
    FIELD(std::string, Key)                                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                      \
    REF(AbilityRestrictionConfig, PoisonRestrictionId, AbilityRestrictionTable)  \
    FIELD(int32_t, Attack)                                                       \
    FIELD(float, AttackRange)                                                    \
    FIELD(float, MinAttackDistance)                                              \
    FIELD(int32_t, AoeRadius)                                                    \
    FIELD(int32_t, AoeAngle)                                                     \
    FIELD(float, Aspd)                                                           \
    FIELD(float, AttackCooldown)                                                 \
    FIELD(int32_t, PoisonDamage)                                                 \
    FIELD(float, DamageInterval)                                                 \
    FIELD(int32_t, DamageCount)                                                  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityMeleePoison".
class AbilityMeleePoisonConfig final : public IConfig, public IAbilityMeleePoisonConfig {
    EMBER_CONFIG_ROW(AbilityMeleePoisonConfig, "abilityMeleePoison", EMBER_ABILITY_MELEE_POISON_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default value, and GetCharacteristics an empty list, so the poison numbers are not
    // described either.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
