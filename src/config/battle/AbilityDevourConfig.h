/*
 * Declares a devour row that pairs search, attack and timing values with two restrictions. The
 * macro list feeds both the class body and the source file's declaration, and the description
 * methods return empty results.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Two references yield the same row type, AbilityRestrictionConfig, and are told apart only by
// their id names. Those names must therefore stay distinct, or the generated members would clash.
#define EMBER_ABILITY_DEVOUR_MEMBERS(FIELD, REF, IDLIST)                               \
    FIELD(std::string, Key)                                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                            \
    FIELD(float, TargetSearchRadius)                                                   \
    FIELD(float, AspdAttack)                                                           \
    FIELD(float, AttackRange)                                                          \
    FIELD(float, DevourTime)                                                           \
    REF(AbilityRestrictionConfig, DevourRestrictionId, AbilityRestrictionTable)        \
    REF(AbilityRestrictionConfig, TargetSearchRestrictionId, AbilityRestrictionTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityDevour".
class AbilityDevourConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityDevourConfig, "abilityDevour", EMBER_ABILITY_DEVOUR_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
