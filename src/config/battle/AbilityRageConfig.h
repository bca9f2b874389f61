/*
 * Gives one ability row its scale, multiplier and count columns as plain numbers. Both IAbility
 * methods return empty results, so these columns have to be read from the row itself and not
 * through description values.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// The two delta columns are stored beside their base values, and neither method of this class
// combines them.
#define EMBER_ABILITY_RAGE_MEMBERS(FIELD, REF, IDLIST)       \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(float, ModelScaleDelta)                            \
    FIELD(float, AttackMultiplier)                           \
    FIELD(float, AttackMultiplierDelta)                      \
    FIELD(int32_t, MaxCount)                                 \
    FIELD(float, Aspd)                                       \
    FIELD(int32_t, TriggerNumber)

// A row of the table "abilityRage".
class AbilityRageConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRageConfig, "abilityRage", EMBER_ABILITY_RAGE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
