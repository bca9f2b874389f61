#include "config/economy/PremiumCampaignTaskConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PremiumCampaignTaskConfig, EMBER_PREMIUM_CAMPAIGN_TASK_MEMBERS)

}  // namespace Model::Configs
