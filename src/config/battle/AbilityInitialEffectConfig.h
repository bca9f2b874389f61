/*
 * Declares the row type that ties an ability to one effect row; it has no numbers of its own.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Both REF targets must be complete types where the .cpp expands this list, which is why it
// includes their headers.
#define EMBER_ABILITY_INITIAL_EFFECT_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                       \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)       \
    REF(EffectConfig, EffectId, EffectTable)

// A row of the table "abilityInitialEffect".
class AbilityInitialEffectConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityInitialEffectConfig, "abilityInitialEffect", EMBER_ABILITY_INITIAL_EFFECT_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Gives a default value, just as GetCharacteristics gives an empty list at every level.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
