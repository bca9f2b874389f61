/*
 * Declares an ability row with jump, area and stun values plus a target restriction, all drawn
 * from one member list. The list is expanded in the class and again in the .cpp declaration, which
 * needs the description and restriction row types complete. Both description overrides give empty
 * results, so these numbers are read through the row's own members.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AoeRadius is a float here, so a fractional radius such as 2.5 is kept; some sibling rows store
// theirs as int32_t.
#define EMBER_ABILITY_TOAD_JUMP_MEMBERS(FIELD, REF, IDLIST)                          \
    FIELD(std::string, Key)                                                          \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                          \
    FIELD(int32_t, Attack)                                                           \
    FIELD(float, AoeRadius)                                                          \
    FIELD(float, JumpSpeed)                                                          \
    FIELD(float, MinJumpRange)                                                       \
    FIELD(float, StunTime)                                                           \
    REF(AbilityRestrictionConfig, TargetJumpRestrictionId, AbilityRestrictionTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityToadJump".
class AbilityToadJumpConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityToadJumpConfig, "abilityToadJump", EMBER_ABILITY_TOAD_JUMP_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Yields a default-constructed value, matching the empty list from GetCharacteristics.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
