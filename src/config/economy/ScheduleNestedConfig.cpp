#include "config/economy/ScheduleNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ScheduleNestedConfig, EMBER_SCHEDULE_NESTED_MEMBERS)

}  // namespace Model::Configs
