/*
 * Declares an ability row that combines its own columns with an effect reached through its
 * description row. The member list supplies the stored values and references, while
 * TargetGrabbedEffectIdRef is written by hand because it has no id column of its own. The .cpp
 * expands the same list and registers that extra reference by name.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// TargetEatenEffectId is stored in this row, unlike the grabbed effect, which follows
// AbilityInfoId. Changing the description row a row points to therefore changes the grabbed effect
// but not the eaten one.
#define EMBER_ABILITY_TENTACLE_MEMBERS(FIELD, REF, IDLIST)                             \
    FIELD(std::string, Key)                                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                            \
    FIELD(float, Aspd)                                                                 \
    FIELD(int32_t, AoeRadius)                                                          \
    FIELD(int32_t, MaxEnemies)                                                         \
    FIELD(float, Cooldown)                                                             \
    FIELD(std::optional<std::string>, AttackType)                                      \
    REF(AbilityRestrictionConfig, TargetAbsorbRestrictionId, AbilityRestrictionTable)  \
    REF(EffectConfig, TargetEatenEffectId, EffectTable)

// A row of the table "abilityTentacle".
class AbilityTentacleConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityTentacleConfig, "abilityTentacle", EMBER_ABILITY_TENTACLE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Carries the cooldown, while GetCharacteristics carries the enemy count; neither repeats the
    // other's number.
    SpellDescriptionValue GetConstantCharacteristic() const override;

    // The effect on grabbed units: the description row's target effect, through those two
    // cached references on each call.
    EffectConfig* TargetGrabbedEffectIdRef() const;
};

}  // namespace Model::Configs
