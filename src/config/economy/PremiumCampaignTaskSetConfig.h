#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PREMIUM_CAMPAIGN_TASK_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                         \
    REF(OfferPremiumCampaignConfig, NextOfferId, OfferPremiumCampaignTable)

// A bought set of premium campaign tasks; NextOfferId sells the next set, empty ends the chain.
class PremiumCampaignTaskSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(PremiumCampaignTaskSetConfig, "premiumCampaignTaskSet",
                     EMBER_PREMIUM_CAMPAIGN_TASK_SET_MEMBERS)
};

}  // namespace Model::Configs
