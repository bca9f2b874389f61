#include "config/economy/ScheduleOfferNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ScheduleOfferNestedConfig, EMBER_SCHEDULE_OFFER_NESTED_MEMBERS)

}  // namespace Model::Configs
