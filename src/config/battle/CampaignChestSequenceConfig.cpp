#include "config/battle/CampaignChestSequenceConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/CampaignChestConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CampaignChestSequenceConfig, EMBER_CAMPAIGN_CHEST_SEQUENCE_MEMBERS)

}  // namespace Model::Configs
