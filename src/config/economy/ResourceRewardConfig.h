#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The large and the small picture of a reward.
#define EMBER_RESOURCE_REWARD_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                               \
    REF(ResourceConfig, IconId, ResourceTable)            \
    REF(ResourceConfig, SmallIconId, ResourceTable)

// A row of the table "resourceReward".
class ResourceRewardConfig final : public IConfig {
    EMBER_CONFIG_ROW(ResourceRewardConfig, "resourceReward", EMBER_RESOURCE_REWARD_MEMBERS)
};

}  // namespace Model::Configs
