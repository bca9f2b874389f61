#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_GLOBAL_GOAL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                               \
    REF(LocalizationConfig, Description, LocalizationTable)

// A kind of task completion that the global expedition progress counts.
class ExpeditionGlobalGoalConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionGlobalGoalConfig, "expeditionGlobalGoal", EMBER_EXPEDITION_GLOBAL_GOAL_MEMBERS)
};

}  // namespace Model::Configs
