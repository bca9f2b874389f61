#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/PremiumCampaignTaskSetConfig.h"

#include "config/economy/OfferPayouts.h"
#include "services/progression/IPremiumCampaignService.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferPremiumCampaignConfig, EMBER_OFFER_PREMIUM_CAMPAIGN_MEMBERS)

void OfferPremiumCampaignConfig::CheckReward(Locator& serviceLocator) const {
    (void)Detail::RequireService<Meta::Managers::IPremiumCampaignService>(serviceLocator);
}

// Buys the current set: the row's own set is read by the campaign service, not here.
void OfferPremiumCampaignConfig::TakeReward(Locator& serviceLocator) const {
    Detail::RequireService<Meta::Managers::IPremiumCampaignService>(serviceLocator)->BuyCurrentTaskSet();
}

}  // namespace Model::Configs
