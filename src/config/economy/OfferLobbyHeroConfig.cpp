#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferLobbyHeroConfig, EMBER_OFFER_LOBBY_HERO_MEMBERS)

}  // namespace Model::Configs
