#include "config/economy/PremiumCampaignTaskConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/PremiumCampaignTaskSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PremiumCampaignTaskConfig, EMBER_PREMIUM_CAMPAIGN_TASK_MEMBERS)

}  // namespace Model::Configs
