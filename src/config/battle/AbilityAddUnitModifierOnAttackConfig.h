/*
 * Declares a config row that ties a modifier to a probability of applying on attack. The
 * probability is the one member its characteristics report.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// ApplyOnAttackProbability is held as a fraction and multiplied by 100 for display: 0.25 is listed
// as 25. The modifier's own nested values are not listed.
#define EMBER_ABILITY_ADD_UNIT_MODIFIER_ON_ATTACK_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                                    \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                    \
    REF(UnitParameterModifierConfig, Modifier, UnitParameterModifierTable)     \
    FIELD(float, ApplyOnAttackProbability)

// A row of the table "abilityAddUnitModifierOnAttack".
class AbilityAddUnitModifierOnAttackConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAddUnitModifierOnAttackConfig, "abilityAddUnitModifierOnAttack", EMBER_ABILITY_ADD_UNIT_MODIFIER_ON_ATTACK_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default-constructed value for this row type.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
