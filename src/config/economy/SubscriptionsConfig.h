#pragma once
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SUBSCRIPTIONS_MEMBERS(FIELD, REF, IDLIST)                                          \
    IDLIST(RewardCurrencyConfig, PassiveVIPRewards, RewardCurrencyTable, "passiveVIPRewards")     \
    IDLIST(RewardCurrencyConfig, ActiveVIPRewards, RewardCurrencyTable, "activeVIPRewards")       \
    IDLIST(RewardCurrencyConfig, PassiveDaruvRewards, RewardCurrencyTable, "passiveDaruvRewards") \
    IDLIST(RewardCurrencyConfig, ActiveDaruvRewards, RewardCurrencyTable, "activeDaruvRewards")

// The currency rewards the two subscriptions grant, passively and as the daily bonus.
class SubscriptionsConfig : public IConfig {
    EMBER_CONFIG_ROW(SubscriptionsConfig, "subscriptions", EMBER_SUBSCRIPTIONS_MEMBERS)

    // A list the file leaves out grants nothing, rather than failing every walk of the rows.
    SubscriptionsConfig() {
        SetPassiveVIPRewards(std::vector<std::string>{});
        SetActiveVIPRewards(std::vector<std::string>{});
        SetPassiveDaruvRewards(std::vector<std::string>{});
        SetActiveDaruvRewards(std::vector<std::string>{});
    }
};

}  // namespace Model::Configs
