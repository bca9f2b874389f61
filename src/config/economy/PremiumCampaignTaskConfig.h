#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PREMIUM_CAMPAIGN_TASK_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "premiumCampaignTask".
class PremiumCampaignTaskConfig : public IConfig {
    EMBER_CONFIG_ROW(PremiumCampaignTaskConfig, "premiumCampaignTask", EMBER_PREMIUM_CAMPAIGN_TASK_MEMBERS)
};

}  // namespace Model::Configs
