/*
 * Declares the row type for an ability that raises attack by a multiplier, and describes it to the
 * player as one percentage.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AttackMultiplier is a fraction: the description multiplies it by 100 and rounds half to even, so
// 0.125 gives 12.5 and shows as 12. Units and Group do not reach the description.
#define EMBER_ABILITY_HP_ADD_MODIFIER_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                        \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)        \
    FIELD(float, AttackMultiplier)                                 \
    REF(UnitSetConfig, Units, UnitSetTable)                        \
    FIELD(std::optional<std::string>, Group)

// A row of the table "abilityHpAddModifier".
class AbilityHpAddModifierConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityHpAddModifierConfig, "abilityHpAddModifier", EMBER_ABILITY_HP_ADD_MODIFIER_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default-constructed value, as the percentage is already given by
    // GetCharacteristics.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
