/*
 * Carries the settings of one ability row together with references to its info row and to a
 * restriction row. The same list builds the class here and the declaration in the .cpp, which is
 * why a REF to a further row type also needs that type's header included there. Four of the
 * columns become description values; the angle, the claw columns and the hit delay do not.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// TargetAbsorbRestrictionId refers to a restriction, which is itself a group of stats reached
// through AbilityRestrictionConfig::Stats().
#define EMBER_ABILITY_PULL_CLAWS_MEMBERS(FIELD, REF, IDLIST)                           \
    FIELD(std::string, Key)                                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                            \
    FIELD(float, Aspd)                                                                 \
    FIELD(int32_t, AoeRadius)                                                          \
    FIELD(float, AoeAngle)                                                             \
    FIELD(int32_t, Attack)                                                             \
    FIELD(float, ClawsDistance)                                                        \
    FIELD(float, ClawsRadius)                                                          \
    FIELD(float, ClawsMoveTime)                                                        \
    FIELD(int32_t, MaxEnemies)                                                         \
    FIELD(float, Cooldown)                                                             \
    FIELD(std::optional<std::string>, AttackType)                                      \
    REF(AbilityRestrictionConfig, TargetAbsorbRestrictionId, AbilityRestrictionTable)  \
    FIELD(float, HitDelayProportion)

// A row of the table "abilityPullClaws".
class AbilityPullClawsConfig final : public IConfig, public IAbility {
    // No access label follows the macro, so the methods below take the access it leaves in force.
    EMBER_CONFIG_ROW(AbilityPullClawsConfig, "abilityPullClaws", EMBER_ABILITY_PULL_CLAWS_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
