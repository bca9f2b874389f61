/*
 * Declares an ability row that joins a direct attack with range, angle and radius to a poison part
 * with its own damage, interval and count. A single member list feeds the class body and the .cpp
 * declaration. The description overrides return an empty list and a default-constructed value, so
 * none of these columns reaches the description values.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Attack and PoisonDamage are independent columns, and changing one does not scale the other.
// AoeAngle is an int32_t, so it holds whole numbers only, while the ranges and the radius may be
// fractional.
#define EMBER_ABILITY_UNDEAD_AOE_ATTACK_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                          \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)          \
    FIELD(int32_t, Attack)                                           \
    FIELD(float, AttackRange)                                        \
    FIELD(float, MinAttackDistance)                                  \
    FIELD(float, AoeRadius)                                          \
    FIELD(int32_t, AoeAngle)                                         \
    FIELD(float, Aspd)                                               \
    FIELD(int32_t, PoisonDamage)                                     \
    FIELD(float, PoisonDamageInterval)                               \
    FIELD(int32_t, PoisonDamageCount)                                \
    FIELD(float, CooldownReduction)                                  \
    FIELD(int32_t, TriggerNumberMark)                                \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityUndeadAoeAttack".
class AbilityUndeadAoeAttackConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityUndeadAoeAttackConfig, "abilityUndeadAoeAttack", EMBER_ABILITY_UNDEAD_AOE_ATTACK_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
