/*
 * Declares a defensive aura row with a radius and a damage coefficient, both stored as floats.
 * Neither is reported: the characteristics are empty at every level.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A new column needs only an entry here, since the class and its declaration both expand this
// list.
#define EMBER_ABILITY_AURA_DEFENCE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                     \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)     \
    FIELD(float, AuraRadius)                                    \
    FIELD(float, DamageReduceCoefficient)

// A row of the table "abilityAuraDefence".
class AbilityAuraDefenceConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAuraDefenceConfig, "abilityAuraDefence", EMBER_ABILITY_AURA_DEFENCE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
