#include "config/economy/PremiumCampaignTaskSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferPremiumCampaignConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PremiumCampaignTaskSetConfig, EMBER_PREMIUM_CAMPAIGN_TASK_SET_MEMBERS)

}  // namespace Model::Configs
