#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_PREMIUM_CAMPAIGN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerPremiumCampaign".
class OfferPremiumCampaignConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferPremiumCampaignConfig, "offerPremiumCampaign", EMBER_OFFER_PREMIUM_CAMPAIGN_MEMBERS)
};

}  // namespace Model::Configs
