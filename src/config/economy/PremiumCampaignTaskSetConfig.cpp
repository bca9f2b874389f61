#include "config/economy/PremiumCampaignTaskSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PremiumCampaignTaskSetConfig, EMBER_PREMIUM_CAMPAIGN_TASK_SET_MEMBERS)

}  // namespace Model::Configs
