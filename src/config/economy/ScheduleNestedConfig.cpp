#include "config/economy/ScheduleNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IScheduleItem.h"
#include "config/economy/RestrictionConfig.h"
#include "config/economy/ScheduleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ScheduleNestedConfig, EMBER_SCHEDULE_NESTED_MEMBERS)

}  // namespace Model::Configs
