/*
 * Declares the row type for the fire golem ability: one macro lists the columns, and the class
 * expands that list and adds the two description calls it overrides.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// The list takes its handlers as parameters, so it says what the columns are and leaves what to
// generate to the expanding macro. IDLIST has no entry here. DeathAttackType is optional, so a row
// without one differs from a row with an empty text.
#define EMBER_ABILITY_FIRE_GOLEM_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                   \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)   \
    FIELD(float, FireGolemHealthThresholdCoefficient)         \
    FIELD(float, AttackSpeedMultiplier)                       \
    FIELD(float, MoveSpeedMultiplier)                         \
    FIELD(float, Aspd)                                        \
    FIELD(float, DeathAoeRadius)                              \
    FIELD(int32_t, DeathAoeAttack)                            \
    FIELD(std::optional<std::string>, DeathAttackType)

// A row of the table "abilityFireGolem".
class AbilityFireGolemConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityFireGolemConfig, "abilityFireGolem", EMBER_ABILITY_FIRE_GOLEM_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
