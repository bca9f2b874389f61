#include "config/economy/PlacementOfferLobbyHeroConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferLobbyHeroConfig, EMBER_PLACEMENT_OFFER_LOBBY_HERO_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
