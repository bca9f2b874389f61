/*
 * Declares a row that combines an attack with a repeated bleed, described by a damage amount, an
 * interval and a count. The columns come from one macro list that the class body and the source
 * file share. Its description methods give an empty vector and an entry built from empty braces,
 * so these numbers reach users of the row as data only.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AoeRadius is an int32_t here, while the area damage, heal and pull rows keep it as a float, so a
// fractional radius does not fit this column. BleedRestrictionId refers to an
// AbilityRestrictionConfig row.
#define EMBER_ABILITY_BLEED_MEMBERS(FIELD, REF, IDLIST)                         \
    FIELD(std::string, Key)                                                     \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                     \
    REF(AbilityRestrictionConfig, BleedRestrictionId, AbilityRestrictionTable)  \
    FIELD(int32_t, Attack)                                                      \
    FIELD(float, AttackRange)                                                   \
    FIELD(float, MinAttackDistance)                                             \
    FIELD(int32_t, AoeRadius)                                                   \
    FIELD(int32_t, AoeAngle)                                                    \
    FIELD(float, Aspd)                                                          \
    FIELD(int32_t, BleedDamage)                                                 \
    FIELD(float, BleedAttackMultiplier)                                         \
    FIELD(float, DamageInterval)                                                \
    FIELD(int32_t, DamageCount)                                                 \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityBleed".
class AbilityBleedConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityBleedConfig, "abilityBleed", EMBER_ABILITY_BLEED_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
