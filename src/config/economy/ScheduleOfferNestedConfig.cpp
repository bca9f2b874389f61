#include "config/economy/ScheduleOfferNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IOffer.h"
#include "config/economy/ScheduleOfferConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ScheduleOfferNestedConfig, EMBER_SCHEDULE_OFFER_NESTED_MEMBERS)

}  // namespace Model::Configs
