#include "config/economy/ScheduleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ScheduleConfig, EMBER_SCHEDULE_MEMBERS)

}  // namespace Model::Configs
