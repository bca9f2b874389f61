#include "config/economy/AliasConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/HeadHuntModeConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/InterfaceConfig.h"
#include "config/economy/ScheduleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AliasConfig, EMBER_ALIAS_MEMBERS)

}  // namespace Model::Configs
