/*
 * Declares one ability row type whose columns come from a single member list. EMBER_CONFIG_ROW
 * expands that list inside the class, so a column is added or changed in the list and not in the
 * class body. The class is at once a config row and an IAbility, and hands out its numbers through
 * two description overrides.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// FIELD entries hold plain values; REF entries give the row type, the id member and the table the
// id is looked up in. AttackType is optional, so a row without one can be told apart from a row
// whose text is empty.
#define EMBER_ABILITY_SUNRISE_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                                    \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)    \
    FIELD(float, Cooldown)                                     \
    FIELD(int32_t, FlameAoeRadius)                             \
    FIELD(int32_t, FlameDamage)                                \
    FIELD(float, FlameTickPeriod)                              \
    FIELD(float, FlameDuration)                                \
    FIELD(int32_t, BuffAoeRadius)                              \
    FIELD(float, BuffDamageReduceCoefficient)                  \
    FIELD(int32_t, BuffAdditionalAttack)                       \
    FIELD(float, BuffDuration)                                 \
    REF(EffectConfig, TargetFlameEffectId, EffectTable)        \
    REF(EffectConfig, TargetSunriseBuffEffectId, EffectTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilitySunrise".
class AbilitySunriseConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySunriseConfig, "abilitySunrise", EMBER_ABILITY_SUNRISE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
