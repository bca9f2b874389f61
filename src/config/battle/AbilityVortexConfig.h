/*
 * Declares an ability row with a damage value, two durations, a trigger number and a stun effect
 * reference, all from one member list. The class and the .cpp declaration expand the same list;
 * the description overrides supply no numbers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// StunEffectId is why the .cpp includes the effect row's header besides the description row's: the
// declaration needs the complete type of each REF.
#define EMBER_ABILITY_VORTEX_MEMBERS(FIELD, REF, IDLIST)     \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(float, AttackRange)                                \
    FIELD(float, MinAttackDistance)                          \
    FIELD(int32_t, Damage)                                   \
    FIELD(float, VortexDuration)                             \
    FIELD(float, StunTime)                                   \
    FIELD(int32_t, TriggerNumber)                            \
    REF(EffectConfig, StunEffectId, EffectTable)             \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityVortex".
class AbilityVortexConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityVortexConfig, "abilityVortex", EMBER_ABILITY_VORTEX_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
