/*
 * Stores one row of puddle settings and exposes part of it as description values.
 * GetCharacteristics reports the puddle count, radius, both damage numbers, cooldown and the
 * debuff as a percentage, while the constant characteristic stays empty. The poison timing,
 * rotation speed and attack type are kept in the row but not reported there.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// An entry such as Attack becomes the member Attack_, which the .cpp reads by that name, so
// renaming a column also means changing the method that uses it. DebuffDamageMultiplier is a
// factor and not a percentage: 1.25 is reported as 25.
#define EMBER_ABILITY_POISON_DEBUFF_PUDDLES_MEMBERS(FIELD, REF, IDLIST)                \
    FIELD(std::string, Key)                                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                            \
    FIELD(int32_t, NumPuddles)                                                         \
    FIELD(float, PuddleRadius)                                                         \
    FIELD(int32_t, Attack)                                                             \
    FIELD(float, Cooldown)                                                             \
    FIELD(int32_t, PoisonDamage)                                                       \
    FIELD(float, PoisonInterval)                                                       \
    FIELD(float, PoisonLifetime)                                                       \
    FIELD(float, DebuffDamageMultiplier)                                               \
    FIELD(float, RotationSpeed)                                                        \
    FIELD(std::optional<std::string>, AttackType)                                      \
    REF(AbilityRestrictionConfig, PuddleTargetRestrictionId, AbilityRestrictionTable)

// A row of the table "abilityPoisonDebuffPuddles".
class AbilityPoisonDebuffPuddlesConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPoisonDebuffPuddlesConfig, "abilityPoisonDebuffPuddles", EMBER_ABILITY_POISON_DEBUFF_PUDDLES_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
