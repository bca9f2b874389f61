/*
 * Declares a fear row with movement, radius and duration values and two separate restrictions, one
 * for fear and one for approaching a target. Its columns are listed once and shared by the class
 * body and the source file's declaration. The description methods ignore these values and return
 * empty results.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Both restriction entries yield AbilityRestrictionConfig rows, so one include in the source file
// serves the two of them. AttackType is optional, so code reading it must handle a row without a
// value.
#define EMBER_ABILITY_FEAR_MEMBERS(FIELD, REF, IDLIST)                                   \
    FIELD(std::string, Key)                                                              \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                              \
    FIELD(float, Aspd)                                                                   \
    FIELD(float, FlySpeed)                                                               \
    FIELD(float, MinAttackDistance)                                                      \
    FIELD(float, FearRadius)                                                             \
    FIELD(float, FearDuration)                                                           \
    REF(AbilityRestrictionConfig, FearRestrictionId, AbilityRestrictionTable)            \
    REF(AbilityRestrictionConfig, TargetApproachRestrictionId, AbilityRestrictionTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityFear".
class AbilityFearConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityFearConfig, "abilityFear", EMBER_ABILITY_FEAR_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
