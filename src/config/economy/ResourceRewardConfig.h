#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RESOURCE_REWARD_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "resourceReward".
class ResourceRewardConfig : public IConfig {
    EMBER_CONFIG_ROW(ResourceRewardConfig, "resourceReward", EMBER_RESOURCE_REWARD_MEMBERS)
};

}  // namespace Model::Configs
