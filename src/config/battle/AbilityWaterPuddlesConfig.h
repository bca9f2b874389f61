/*
 * Declares an ability row with puddle, attack and flow timing columns, plus references to a target
 * effect and a target restriction. The class body and the .cpp declaration expand one member list.
 * The .cpp reads four of the stored members to fill the description values, while the timing
 * columns are left out of them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AoeRadius and TargetsFindingRadius are separate columns, and only AoeRadius is reported in the
// description. Unlike the tentacle row, which takes an effect from its description row, this one
// stores TargetEffectId itself, so editing the description row leaves this reference alone.
#define EMBER_ABILITY_WATER_PUDDLES_MEMBERS(FIELD, REF, IDLIST)                  \
    FIELD(std::string, Key)                                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                      \
    FIELD(int32_t, NumPuddles)                                                   \
    FIELD(int32_t, AoeRadius)                                                    \
    FIELD(float, Aspd)                                                           \
    FIELD(int32_t, Attack)                                                       \
    FIELD(float, Cooldown)                                                       \
    FIELD(std::optional<std::string>, AttackType)                                \
    REF(EffectConfig, TargetEffectId, EffectTable)                               \
    REF(AbilityRestrictionConfig, TargetRestrictionId, AbilityRestrictionTable)  \
    FIELD(int32_t, TargetsFindingRadius)                                         \
    FIELD(float, FlowDuration)                                                   \
    FIELD(float, FlowDelay)                                                      \
    FIELD(float, PuddlesInterval)

// A row of the table "abilityWaterPuddles".
class AbilityWaterPuddlesConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityWaterPuddlesConfig, "abilityWaterPuddles", EMBER_ABILITY_WATER_PUDDLES_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
