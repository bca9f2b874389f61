#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_GLOBAL_GOAL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "expeditionGlobalGoal".
class ExpeditionGlobalGoalConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionGlobalGoalConfig, "expeditionGlobalGoal", EMBER_EXPEDITION_GLOBAL_GOAL_MEMBERS)
};

}  // namespace Model::Configs
