/*
 * Declares a config row that refers to a modifier and a unit set and answers the ability queries
 * for characteristics. The member list is kept in one macro, which the class and its source file
 * both expand.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Add or change a member here only, so that the declaration and the definitions stay in step. The
// names also form the stored fields, such as KilerModifier_ and ModifierTime_, which
// GetCharacteristics reads.
#define EMBER_ABILITY_ADD_KILLER_MODIFIER_MEMBERS(FIELD, REF, IDLIST)            \
    FIELD(std::string, Key)                                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                      \
    REF(UnitParameterModifierConfig, KilerModifier, UnitParameterModifierTable)  \
    FIELD(float, ModifierTime)                                                   \
    REF(UnitSetConfig, Units, UnitSetTable)                                      \
    FIELD(std::optional<std::string>, Group)

// A row of the table "abilityAddKillerModifier".
class AbilityAddKillerModifierConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAddKillerModifierConfig, "abilityAddKillerModifier", EMBER_ABILITY_ADD_KILLER_MODIFIER_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
