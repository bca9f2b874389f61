/*
 * Declares the row type for an ability that scales melee and range damage, and describes it as one
 * percentage.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// The description shows the reduction, and melee wins: 0.75 melee gives 25 under the melee key,
// whatever the range value. With melee at 1 and range at 0.5, it gives 50 under the range key.
#define EMBER_ABILITY_MULTIPLY_DAMAGE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                        \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)        \
    FIELD(float, MeleeDamageMultiplier)                            \
    FIELD(float, RangeDamageMultiplier)

// A row of the table "abilityMultiplyDamage".
class AbilityMultiplyDamageConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityMultiplyDamageConfig, "abilityMultiplyDamage", EMBER_ABILITY_MULTIPLY_DAMAGE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
