/*
 * Declares an ability row that holds an area, its duration and a repeated poison damage, built
 * from one member list. The class body and the .cpp declaration expand that list, and
 * GetCharacteristics turns part of it into description values.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Damage, interval and count are separate columns; of these three, only PoisonDamage reaches the
// description. AoeRadius, AoeDuration and PoisonDamage are read by name in the .cpp, so renaming
// them needs a change there.
#define EMBER_ABILITY_UNDEAD_AOE_AFTER_DEATH_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                               \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)               \
    FIELD(float, AoeRadius)                                               \
    FIELD(float, AoeDuration)                                             \
    FIELD(int32_t, PoisonDamage)                                          \
    FIELD(float, PoisonDamageInterval)                                    \
    FIELD(int32_t, PoisonDamageCount)                                     \
    FIELD(float, CooldownReduction)                                       \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityUndeadAoeAfterDeath".
class AbilityUndeadAoeAfterDeathConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityUndeadAoeAfterDeathConfig, "abilityUndeadAoeAfterDeath", EMBER_ABILITY_UNDEAD_AOE_AFTER_DEATH_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
