/*
 * Declares an ability row with two radii, a duration, an enemy limit and references to a
 * restriction and an effect. One member list drives both the class body and the .cpp declaration,
 * so editing it changes both. GetCharacteristics reads the resulting stored members directly,
 * which ties the names in this list to the code there.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Renaming Attack, AbsorbRadius, Duration, MaxEnemies or Cooldown breaks GetCharacteristics, which
// uses them with a trailing underscore. A line comment inside the list would swallow the entries
// after it, because the backslashes join the lines first.
#define EMBER_ABILITY_TORNADO_MEMBERS(FIELD, REF, IDLIST)                              \
    FIELD(std::string, Key)                                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                            \
    FIELD(int32_t, Attack)                                                             \
    FIELD(float, AbsorbRadius)                                                         \
    FIELD(float, FallRadius)                                                           \
    FIELD(float, Duration)                                                             \
    FIELD(int32_t, MaxEnemies)                                                         \
    FIELD(float, Aspd)                                                                 \
    FIELD(float, Cooldown)                                                             \
    REF(AbilityRestrictionConfig, TargetAbsorbRestrictionId, AbilityRestrictionTable)  \
    REF(EffectConfig, TargetAbsorbEffectId, EffectTable)                               \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityTornado".
class AbilityTornadoConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityTornadoConfig, "abilityTornado", EMBER_ABILITY_TORNADO_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default-constructed value; the cooldown is part of the GetCharacteristics list
    // instead.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
