#include "config/economy/BattlepassConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassStyleConfig.h"
#include "config/economy/QuestNodeConfig.h"
#include "config/economy/QuestRatioScheduleConfig.h"
#include "config/economy/QuestSetSpecialConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassConfig, EMBER_BATTLEPASS_MEMBERS)

}  // namespace Model::Configs
