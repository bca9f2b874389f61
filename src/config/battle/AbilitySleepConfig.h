/*
 * Defines the settings row for a sleep ability: its areas, its cooldown and the two restrictions
 * it refers to. One macro list feeds both the class body and the .cpp declaration, and
 * GetCharacteristics reads four of the members it produces.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Two REF entries point into the same AbilityRestrictionTable, so each needs its own id name; one
// row may name different restrictions for the target of the sleep and for its cancelling. Keep a
// backslash at the end of each line but the last, or the list is cut short.
#define EMBER_ABILITY_SLEEP_MEMBERS(FIELD, REF, IDLIST)                                     \
    FIELD(std::string, Key)                                                                 \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                                 \
    FIELD(float, Aspd)                                                                      \
    FIELD(int32_t, AoeNumber)                                                               \
    FIELD(float, AoeRadius)                                                                 \
    FIELD(float, AoeDuration)                                                               \
    FIELD(int32_t, AoeMaxUnits)                                                             \
    FIELD(float, Cooldown)                                                                  \
    REF(AbilityRestrictionConfig, TargetSleepRestrictionId, AbilityRestrictionTable)        \
    REF(AbilityRestrictionConfig, TargetCancelSleepRestrictionId, AbilityRestrictionTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilitySleep".
class AbilitySleepConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySleepConfig, "abilitySleep", EMBER_ABILITY_SLEEP_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
