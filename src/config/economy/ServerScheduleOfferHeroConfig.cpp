#include "config/economy/ServerScheduleOfferHeroConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferLobbyHeroConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ServerScheduleOfferHeroConfig, EMBER_SERVER_SCHEDULE_OFFER_HERO_MEMBERS)

}  // namespace Model::Configs
