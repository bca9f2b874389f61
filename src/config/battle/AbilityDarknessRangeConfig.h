/*
 * Declares a ranged attack row that also carries a second set of charge values and links to a
 * troop, an effect and a stat. All columns sit in one macro list used by the class body and by the
 * source file's declaration. Nothing is reported as a description, whatever the level.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// The references yield four different row types: ability info, troops, effect and stat. The source
// file includes a header for each, so adding or changing a REF type means updating those includes
// as well.
#define EMBER_ABILITY_DARKNESS_RANGE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                       \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)       \
    FIELD(int32_t, Attack)                                        \
    FIELD(float, AttackRange)                                     \
    FIELD(float, MinAttackDistance)                               \
    FIELD(float, Aspd)                                            \
    FIELD(float, AttackCooldown)                                  \
    FIELD(std::optional<std::string>, AttackType)                 \
    REF(TroopsConfig, SummonedTroopId, TroopsTable)               \
    FIELD(int32_t, ChargeKillsCount)                              \
    FIELD(int32_t, ChargeAttack)                                  \
    FIELD(float, ChargeAspd)                                      \
    FIELD(float, ChargeAoeRadius)                                 \
    REF(EffectConfig, SummonedEffectId, EffectTable)              \
    REF(StatConfig, ChargeStatId, StatTable)

// A row of the table "abilityDarknessRange".
class AbilityDarknessRangeConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityDarknessRangeConfig, "abilityDarknessRange", EMBER_ABILITY_DARKNESS_RANGE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
