/*
 * Declares a row holding a radius, a cooldown and a gold multiplier, and reports those three, in
 * that order, as its characteristics. The constant entry is built from empty braces.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Cooldown is an int32_t in this list, so GetCharacteristics casts it to float before reporting
// it. AoeRadius and GoldMultiplier are already floats and go out unchanged.
#define EMBER_ABILITY_AOE_EXTRA_GOLD_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                       \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)       \
    FIELD(float, Aspd)                                            \
    FIELD(float, AoeRadius)                                       \
    FIELD(int32_t, Cooldown)                                      \
    FIELD(float, GoldMultiplier)

// A row of the table "abilityAoeExtraGold".
class AbilityAoeExtraGoldConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoeExtraGoldConfig, "abilityAoeExtraGold", EMBER_ABILITY_AOE_EXTRA_GOLD_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
