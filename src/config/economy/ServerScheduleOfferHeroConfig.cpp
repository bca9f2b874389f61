#include "config/economy/ServerScheduleOfferHeroConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ServerScheduleOfferHeroConfig, EMBER_SERVER_SCHEDULE_OFFER_HERO_MEMBERS)

}  // namespace Model::Configs
