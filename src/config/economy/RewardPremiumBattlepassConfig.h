#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_REWARD_PREMIUM_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rewardPremiumBattlepass".
class RewardPremiumBattlepassConfig : public IConfig {
    EMBER_CONFIG_ROW(RewardPremiumBattlepassConfig, "rewardPremiumBattlepass",
                     EMBER_REWARD_PREMIUM_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
