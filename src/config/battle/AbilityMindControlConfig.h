/*
 * Declares the row type for the mind control ability, with its time limits, its counts and a
 * restriction for each side.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Duration and DurationAfterDamage are independent floats; nothing here requires one to be the
// shorter. The two restriction entries use the same table but are separate references, so source
// and target can name different rows or the same one. One include of AbilityRestrictionConfig.h in
// the .cpp serves both.
#define EMBER_ABILITY_MIND_CONTROL_MEMBERS(FIELD, REF, IDLIST)                          \
    FIELD(std::string, Key)                                                             \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                             \
    FIELD(float, Duration)                                                              \
    FIELD(float, DurationAfterDamage)                                                   \
    FIELD(int32_t, MaxUseCount)                                                         \
    FIELD(int32_t, TriggerNumber)                                                       \
    REF(AbilityRestrictionConfig, SourceControlRestrictionId, AbilityRestrictionTable)  \
    REF(AbilityRestrictionConfig, TargetControlRestrictionId, AbilityRestrictionTable)

// A row of the table "abilityMindControl".
class AbilityMindControlConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityMindControlConfig, "abilityMindControl", EMBER_ABILITY_MIND_CONTROL_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default value, so the durations and counts are not shown through this call or
    // GetCharacteristics.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
