/*
 * Declares a config row for an area attack that also lowers damage for a time. The characteristics
 * list attack, cooldown, reduction and duration, in that order, while the radius is reported apart
 * as the constant characteristic.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AttackMultiplier is the share that remains, not the share removed: 0.5 is described as a
// reduction of (1 - 0.5) * 100 = 50. AoeAngle, Aspd, AttackType and DamageShape appear in neither
// query.
#define EMBER_ABILITY_AOE_ATTACK_REDUCTION_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                             \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)             \
    FIELD(float, AoeRadius)                                             \
    FIELD(int32_t, AoeAngle)                                            \
    FIELD(int32_t, Attack)                                              \
    FIELD(float, Aspd)                                                  \
    FIELD(float, Cooldown)                                              \
    FIELD(std::optional<std::string>, AttackType)                       \
    FIELD(float, AttackMultiplier)                                      \
    FIELD(float, Duration)                                              \
    FIELD(std::optional<std::string>, DamageShape)

// A row of the table "abilityAoeAttackReduction".
class AbilityAoeAttackReductionConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoeAttackReductionConfig, "abilityAoeAttackReduction", EMBER_ABILITY_AOE_ATTACK_REDUCTION_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
