#include "config/economy/BattlepassScheduleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassScheduleConfig, EMBER_BATTLEPASS_SCHEDULE_MEMBERS)

}  // namespace Model::Configs
