#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferPremiumCampaignConfig, EMBER_OFFER_PREMIUM_CAMPAIGN_MEMBERS)

}  // namespace Model::Configs
