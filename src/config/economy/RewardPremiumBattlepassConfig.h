#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_REWARD_PREMIUM_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                  \
    FIELD(int32_t, ExtraLevels)                                     \
    REF(BattlepassTypeConfig, BattlepassTypeId, BattlepassTypeTable)

// What a premium pass purchase adds: extra levels on one pass type.
class RewardPremiumBattlepassConfig : public IConfig {
    EMBER_CONFIG_ROW(RewardPremiumBattlepassConfig, "rewardPremiumBattlepass",
                     EMBER_REWARD_PREMIUM_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
