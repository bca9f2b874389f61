/*
 * Declares the row type for a melee attack, reached either as a plain config row or through the
 * melee attack interface.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Model::Configs {

// AoeRadius is an int32_t here but a float in the lightning list, so this row cannot hold a radius
// of 2.5, while AttackRange and MinAttackDistance can have fractions. Check the column's type
// before moving code between the two.
#define EMBER_ABILITY_MELEE_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(int32_t, Attack)                                   \
    FIELD(float, AttackRange)                                \
    FIELD(float, MinAttackDistance)                          \
    FIELD(int32_t, AoeRadius)                                \
    FIELD(int32_t, AoeAngle)                                 \
    FIELD(float, Aspd)                                       \
    FIELD(float, AttackCooldown)                             \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityMelee".
class AbilityMeleeConfig final : public IConfig, public IAbilityMeleeConfig {
    EMBER_CONFIG_ROW(AbilityMeleeConfig, "abilityMelee", EMBER_ABILITY_MELEE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default value; with the empty list from GetCharacteristics, a melee row supplies
    // no text keys or numbers.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
