/*
 * Keeps the jump and attack numbers of one ability row as typed members. It meets the IAbility
 * interface with an empty list and a default value, so a caller must cope with a row that has
 * nothing to describe.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Each entry but the last ends in a backslash, which keeps the list one macro; to append a column,
// first add a backslash to the AttackType line.
#define EMBER_ABILITY_POWER_JUMP_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                   \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)   \
    FIELD(int32_t, Attack)                                    \
    FIELD(int32_t, AoeRadius)                                 \
    FIELD(float, Aspd)                                        \
    FIELD(int32_t, TriggerNumber)                             \
    FIELD(float, JumpSpeed)                                   \
    FIELD(float, MinJumpRange)                                \
    FIELD(float, MaxJumpRange)                                \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityPowerJump".
class AbilityPowerJumpConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPowerJumpConfig, "abilityPowerJump", EMBER_ABILITY_POWER_JUMP_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
