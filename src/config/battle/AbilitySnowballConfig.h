/*
 * Defines the settings row for a snowball, including the start and finish radius, the limits on
 * distance and enemies, and references to effects and a restriction. The class body and the .cpp
 * declaration expand the same macro list. The two characteristic methods share out five of the
 * members between them; the rest are not displayed by this class.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Three row types are referenced here, and the .cpp must include the header of each because its
// declaration needs them complete. A REF to a further type therefore needs a new include there,
// while a second REF to a known type, as with the two EffectConfig entries, does not.
#define EMBER_ABILITY_SNOWBALL_MEMBERS(FIELD, REF, IDLIST)                             \
    FIELD(std::string, Key)                                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                            \
    FIELD(int32_t, Attack)                                                             \
    FIELD(float, StunTime)                                                             \
    FIELD(float, RadiusStart)                                                          \
    FIELD(float, RadiusFinish)                                                         \
    FIELD(float, MaxDistance)                                                          \
    FIELD(float, Speed)                                                                \
    FIELD(int32_t, MaxEnemies)                                                         \
    FIELD(float, Aspd)                                                                 \
    FIELD(float, Cooldown)                                                             \
    REF(EffectConfig, TargetExplosionEffectId, EffectTable)                            \
    REF(AbilityRestrictionConfig, TargetAbsorbRestrictionId, AbilityRestrictionTable)  \
    REF(EffectConfig, TargetAbsorbEffectId, EffectTable)                               \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilitySnowball".
class AbilitySnowballConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySnowballConfig, "abilitySnowball", EMBER_ABILITY_SNOWBALL_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
