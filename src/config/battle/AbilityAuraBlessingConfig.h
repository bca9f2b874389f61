/*
 * Declares a row for an aura that adds attack and health, with its columns kept in one macro list.
 * The class body and the source file's declaration both use that list, and GetCharacteristics
 * reports four of the columns.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Duration, Aspd and NumAdditionalCenters are loaded as columns but are not part of the reported
// characteristics, so a change to them does not alter the description.
#define EMBER_ABILITY_AURA_BLESSING_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)      \
    FIELD(float, Aspd)                                           \
    FIELD(int32_t, AdditionalAttack)                             \
    FIELD(int32_t, AdditionalHealth)                             \
    FIELD(int32_t, NumAdditionalCenters)                         \
    FIELD(float, AoeRadius)                                      \
    FIELD(float, Cooldown)                                       \
    FIELD(float, Duration)

// A row of the table "abilityAuraBlessing".
class AbilityAuraBlessingConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAuraBlessingConfig, "abilityAuraBlessing", EMBER_ABILITY_AURA_BLESSING_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
