#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/StatConfig.h"

namespace Model::Configs {

// The one row of "statAlias": which stat id plays each role the battle rules know by
// name. The rules read the alias texts as counter keys; the Refs serve the prewarm and
// tools, so an alias naming an id missing from "stat" still works. ControlStats are the stat
// ids that count as control statuses; ControlStatsList leaves out ids missing from "stat".
#define EMBER_STAT_ALIAS_MEMBERS(FIELD, REF, IDLIST) \
    REF(StatConfig, AiDisabled, StatTable)           \
    REF(StatConfig, CanNotMove, StatTable)           \
    REF(StatConfig, CanNotAttack, StatTable)         \
    REF(StatConfig, CanNotSpecialAttack, StatTable)  \
    REF(StatConfig, UnTargetable, StatTable)         \
    REF(StatConfig, Invulnerable, StatTable)         \
    REF(StatConfig, Fear, StatTable)                 \
    REF(StatConfig, IsHero, StatTable)               \
    REF(StatConfig, IsBoss, StatTable)               \
    REF(StatConfig, SummonDarknessOnDeath, StatTable) \
    REF(StatConfig, ChargeDarknessOnDeath, StatTable) \
    REF(StatConfig, MultiShotDebuffUnTargetable, StatTable) \
    REF(StatConfig, IsHexed, StatTable)              \
    REF(StatConfig, ControlImmune, StatTable)        \
    REF(StatConfig, IgnoreArmyCount, StatTable)      \
    REF(StatConfig, DarknessInvulnerable, StatTable) \
    REF(StatConfig, NegativeDebuff, StatTable)       \
    IDLIST(StatConfig, ControlStats, StatTable, "controlStats")

class StatAliasConfig final : public IConfig {
    EMBER_CONFIG_ROW(StatAliasConfig, "statAlias", EMBER_STAT_ALIAS_MEMBERS)

    // Ordinal membership in ControlStats; a missing list is the same error as ControlStatsList.
    bool IsControlStat(const std::string& statId) const {
        if (!ControlStats_) {
            throw Ember::InvalidOperationException(Ember::Format(
                "Table '{0}', row '{1}': {2} has no key list.", TableName, "", "ControlStats"));
        }
        return std::find(ControlStats_->begin(), ControlStats_->end(), statId) != ControlStats_->end();
    }
};

}  // namespace Model::Configs
