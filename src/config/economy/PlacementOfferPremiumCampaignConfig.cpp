#include "config/economy/PlacementOfferPremiumCampaignConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferPremiumCampaignConfig, EMBER_PLACEMENT_OFFER_PREMIUM_CAMPAIGN_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
