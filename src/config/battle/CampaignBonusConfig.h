#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

#define EMBER_CAMPAIGN_BONUS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                              \
    FIELD(int32_t, Level)                                \
    REF(BonusConfig, BonusId, BonusTable)                \
    REF(NamedRewardConfig, BonusNamedReward, NamedRewardTable)

// A bonus for completing the campaign level Level: the bonus script BonusId and, when not
// empty, the named reward BonusNamedReward, which the catch-up pass tests.
class CampaignBonusConfig final : public IConfig {
    EMBER_CONFIG_ROW(CampaignBonusConfig, "campaignBonus", EMBER_CAMPAIGN_BONUS_MEMBERS)
};

}  // namespace Model::Configs
