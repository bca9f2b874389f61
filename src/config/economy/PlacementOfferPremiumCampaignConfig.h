#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_PREMIUM_CAMPAIGN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferPremiumCampaign".
class PlacementOfferPremiumCampaignConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferPremiumCampaignConfig, "placementOfferPremiumCampaign",
                     EMBER_PLACEMENT_OFFER_PREMIUM_CAMPAIGN_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
