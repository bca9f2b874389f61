#include "config/battle/CampaignConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BonusConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CampaignConfig, EMBER_CAMPAIGN_MEMBERS)

}  // namespace Model::Configs
