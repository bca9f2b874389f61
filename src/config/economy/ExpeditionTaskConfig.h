#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ExpeditionRarityDurationConfig.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {

// Duration overrides by hero rarity key, in the file's member order.
using ExpeditionRarityDurationMap =
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ExpeditionRarityDurationConfig>;

#define EMBER_EXPEDITION_TASK_MEMBERS(FIELD, REF, IDLIST)                    \
    FIELD(std::string, Key, "key")                                           \
    FIELD(bool, IsDisabled)                                                  \
    FIELD(int32_t, DurationSec)                                              \
    FIELD(int32_t, RewardGold)                                               \
    REF(ExpeditionGlobalGoalConfig, GlobalGoalId, ExpeditionGlobalGoalTable) \
    FIELD(ExpeditionRarityDurationMap, DurationRarity)

// A task a hero can be sent on; a hero of a rarity listed in DurationRarity takes that
// entry's duration instead of DurationSec.
class ExpeditionTaskConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionTaskConfig, "expeditionTask", EMBER_EXPEDITION_TASK_MEMBERS)
};

}  // namespace Model::Configs
