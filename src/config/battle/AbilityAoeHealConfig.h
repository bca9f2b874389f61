/*
 * Declares a healing row whose columns are available as data only: its characteristics are an
 * empty vector and its constant entry is built from empty braces.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// HealAmount and TriggerNumber are whole numbers, while Aspd and AoeRadius keep fractions.
// Changing a type here changes the member that the class macro generates from it.
#define EMBER_ABILITY_AOE_HEAL_MEMBERS(FIELD, REF, IDLIST)   \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(float, Aspd)                                       \
    FIELD(float, AoeRadius)                                  \
    FIELD(int32_t, HealAmount)                               \
    FIELD(int32_t, TriggerNumber)

// A row of the table "abilityAoeHeal".
class AbilityAoeHealConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoeHealConfig, "abilityAoeHeal", EMBER_ABILITY_AOE_HEAL_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
