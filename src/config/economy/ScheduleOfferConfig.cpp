#include "config/economy/ScheduleOfferConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ScheduleOfferConfig, EMBER_SCHEDULE_OFFER_MEMBERS)

}  // namespace Model::Configs
