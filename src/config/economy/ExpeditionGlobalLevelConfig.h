#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {

// Counts by goal or faction key, in the file's member order.
using ExpeditionCountMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

#define EMBER_EXPEDITION_GLOBAL_LEVEL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                \
    FIELD(int32_t, Level)                                         \
    FIELD(ExpeditionCountMap, ProgressRequirements)               \
    FIELD(ExpeditionCountMap, ExpeditionAvailability)             \
    FIELD(int32_t, SimultaneousExpeditions)                       \
    FIELD(bool, IsButtonVisible)

// One global expedition level: the goal completions that reach it from the level below,
// how many expeditions of each faction it offers and how many may run at once. Several rows
// may share a Level; readers take the first in table order.
class ExpeditionGlobalLevelConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionGlobalLevelConfig, "expeditionGlobalLevel",
                     EMBER_EXPEDITION_GLOBAL_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
