/*
 * Defines the settings row for a spirit ability, built from one macro list that the class body and
 * the .cpp declaration both expand. The health and attack bonuses form its characteristic list,
 * and Duration is returned separately as the constant characteristic. Neither result depends on
 * the level.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Cooldown and AttackCooldown are separate members, as are Aspd and OwnerAspd, so code that reads
// one must not assume the other follows it. The two bonuses are int32_t and are cast when
// displayed; Duration is already a float.
#define EMBER_ABILITY_SPIRIT_MEMBERS(FIELD, REF, IDLIST)     \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(float, Aspd)                                       \
    FIELD(float, AoeRadius)                                  \
    FIELD(int32_t, AoeAngle)                                 \
    FIELD(float, Cooldown)                                   \
    FIELD(int32_t, AdditionalAttack)                         \
    FIELD(int32_t, AdditionalHealth)                         \
    FIELD(float, MoveSpeed)                                  \
    FIELD(float, Duration)                                   \
    FIELD(float, AttackRange)                                \
    FIELD(float, MinAttackDistance)                          \
    FIELD(float, AttackCooldown)                             \
    FIELD(float, OwnerAspd)

// A row of the table "abilitySpirit".
class AbilitySpiritConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySpiritConfig, "abilitySpirit", EMBER_ABILITY_SPIRIT_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
