/*
 * Links one restriction to one stat, so a restriction with three stats takes three rows.
 * AbilityRestrictionConfig::Stats() gathers the rows through AbilityRestrictionIdRef.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The header of AbilityRestrictionConfig includes this one, so including it back here would form a
// cycle; the .cpp includes it instead.
#define EMBER_ABILITY_RESTRICTION_STATS_MEMBERS(FIELD, REF, IDLIST)               \
    FIELD(std::string, Key)                                                       \
    REF(AbilityRestrictionConfig, AbilityRestrictionId, AbilityRestrictionTable)  \
    REF(StatConfig, StatId, StatTable)

// A row of the table "abilityRestrictionStats".
class AbilityRestrictionStatsConfig final : public IConfig {
    EMBER_CONFIG_ROW(AbilityRestrictionStatsConfig, "abilityRestrictionStats", EMBER_ABILITY_RESTRICTION_STATS_MEMBERS)
};

}  // namespace Model::Configs
