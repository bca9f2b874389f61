#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_NAMED_REWARD_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "namedReward".
class NamedRewardConfig : public IConfig {
    EMBER_CONFIG_ROW(NamedRewardConfig, "namedReward", EMBER_NAMED_REWARD_MEMBERS)
};

}  // namespace Model::Configs
