/*
 * Holds one row of run-away ability settings, its members listed once in a macro that both the
 * class body and the .cpp declaration expand. Neither characteristic method reads the row: one
 * returns an empty list, the other a default value.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A FIELD entry gives a type and a name; a REF entry gives a row type, an id name and a table.
// IDLIST is part of the parameter set but has no entry here.
#define EMBER_ABILITY_RUN_AWAY_MEMBERS(FIELD, REF, IDLIST)                               \
    FIELD(std::string, Key)                                                              \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                              \
    FIELD(float, Cooldown)                                                               \
    FIELD(float, Duration)                                                               \
    FIELD(float, MoveSpeed)                                                              \
    REF(AbilityRestrictionConfig, UnitActivationRestrictionId, AbilityRestrictionTable)

// A row of the table "abilityRunAway".
class AbilityRunAwayConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRunAwayConfig, "abilityRunAway", EMBER_ABILITY_RUN_AWAY_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
