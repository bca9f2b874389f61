#include "config/economy/BattlepassScheduleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BattlepassLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassScheduleConfig, EMBER_BATTLEPASS_SCHEDULE_MEMBERS)

}  // namespace Model::Configs
