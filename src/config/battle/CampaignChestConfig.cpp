#include "config/battle/CampaignChestConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CampaignChestConfig, EMBER_CAMPAIGN_CHEST_MEMBERS)

}  // namespace Model::Configs
