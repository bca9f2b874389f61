/*
 * Stores one row of root settings and offers four values from it to ability descriptions.
 * GetCharacteristics builds the list from the row's members on each call and ignores the level,
 * while GetConstantCharacteristic returns a default value. The attack speed, range and radius
 * columns are not among the reported values.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// There is no duration column: it follows from DamageInterval and DamageCount, so changing either
// one also changes the duration shown.
#define EMBER_ABILITY_ROOTS_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(int32_t, Attack)                                   \
    FIELD(float, Aspd)                                       \
    FIELD(float, AttackRange)                                \
    FIELD(float, Cooldown)                                   \
    FIELD(int32_t, MaxNumEnemies)                            \
    FIELD(float, AoeRadius)                                  \
    FIELD(float, DamageInterval)                             \
    FIELD(int32_t, DamageCount)                              \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityRoots".
class AbilityRootsConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRootsConfig, "abilityRoots", EMBER_ABILITY_ROOTS_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
