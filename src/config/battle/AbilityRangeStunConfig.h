/*
 * Holds the attack, stun and cooldown numbers of one ability row and links them to an ability info
 * row. It can be used wherever an IAbility is expected, but both description methods return empty
 * results whatever level is passed.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// StunTime and Cooldown are separate floats, and nothing in this class keeps one below the other.
#define EMBER_ABILITY_RANGE_STUN_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                   \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)   \
    FIELD(int32_t, Attack)                                    \
    FIELD(float, MinAttackDistance)                           \
    FIELD(float, Aspd)                                        \
    FIELD(float, StunTime)                                    \
    FIELD(float, Cooldown)                                    \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityRangeStun".
class AbilityRangeStunConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRangeStunConfig, "abilityRangeStun", EMBER_ABILITY_RANGE_STUN_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
