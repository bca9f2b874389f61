/*
 * Declares a row for an area pull ability and splits its description in two: attack is the single
 * characteristic, and cooldown is the constant entry. The columns come from one macro list, shared
 * by the class body and the declaration in the source file. The other columns, stun time among
 * them, do not appear in the description.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Two entries are references, to an AbilityInfoConfig row and to an AbilityRestrictionConfig row.
// The source file includes both headers before its declaration macro, and a REF to a further type
// needs its header there too.
#define EMBER_ABILITY_AOE_PULL_MEMBERS(FIELD, REF, IDLIST)                               \
    FIELD(std::string, Key)                                                              \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                              \
    FIELD(float, AoeRadius)                                                              \
    FIELD(int32_t, AoeAngle)                                                             \
    FIELD(int32_t, Attack)                                                               \
    FIELD(float, Aspd)                                                                   \
    FIELD(float, StunTime)                                                               \
    FIELD(float, PullDuration)                                                           \
    FIELD(float, Cooldown)                                                               \
    FIELD(float, MoveSpeed)                                                              \
    FIELD(std::optional<std::string>, DamageShape)                                       \
    REF(AbilityRestrictionConfig, UnitActivationRestrictionId, AbilityRestrictionTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityAoePull".
class AbilityAoePullConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoePullConfig, "abilityAoePull", EMBER_ABILITY_AOE_PULL_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
