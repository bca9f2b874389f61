/*
 * Groups the direct attack columns and the flame columns of one ability row in a single class.
 * GetCharacteristics returns an empty vector and GetConstantCharacteristic a default value, so
 * none of these numbers is offered as a description value.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AoeRadius is an int32_t while the angle and both distances are floats. Dividing the radius by
// another integer drops the fraction, so 5 / 2 gives 2; convert it to float first where halves
// matter.
#define EMBER_ABILITY_RANGE_FLAME_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                    \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)    \
    FIELD(int32_t, Attack)                                     \
    FIELD(float, AttackRange)                                  \
    FIELD(float, MinAttackDistance)                            \
    FIELD(int32_t, AoeRadius)                                  \
    FIELD(float, AoeAngle)                                     \
    FIELD(float, Aspd)                                         \
    FIELD(float, AttackCooldown)                               \
    FIELD(int32_t, FlameDamage)                                \
    FIELD(float, FlameInterval)                                \
    FIELD(int32_t, FlameCount)                                 \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityRangeFlame".
class AbilityRangeFlameConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRangeFlameConfig, "abilityRangeFlame", EMBER_ABILITY_RANGE_FLAME_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
