#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PREMIUM_CAMPAIGN_TASK_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "premiumCampaignTaskSet".
class PremiumCampaignTaskSetConfig : public IConfig {
    EMBER_CONFIG_ROW(PremiumCampaignTaskSetConfig, "premiumCampaignTaskSet",
                     EMBER_PREMIUM_CAMPAIGN_TASK_SET_MEMBERS)
};

}  // namespace Model::Configs
