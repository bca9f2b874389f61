/*
 * Splits its description values over the two IAbility methods: attack and poison damage come from
 * GetCharacteristics, the cooldown from GetConstantCharacteristic. A caller that wants all three
 * has to call both, in either order, since they only read the row's members.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AoeRadius is a whole number here but a float in some sibling tables such as "abilityRoots", so a
// radius like 2.5 cannot be held without changing the type.
#define EMBER_ABILITY_POISON_PUDDLES_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                       \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)       \
    FIELD(int32_t, NumShots)                                      \
    FIELD(int32_t, AoeRadius)                                     \
    FIELD(float, Aspd)                                            \
    FIELD(int32_t, Attack)                                        \
    FIELD(int32_t, PoisonDamage)                                  \
    FIELD(float, PoisonInterval)                                  \
    FIELD(int32_t, PoisonCount)                                   \
    FIELD(float, Cooldown)                                        \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityPoisonPuddles".
class AbilityPoisonPuddlesConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPoisonPuddlesConfig, "abilityPoisonPuddles", EMBER_ABILITY_POISON_PUDDLES_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
