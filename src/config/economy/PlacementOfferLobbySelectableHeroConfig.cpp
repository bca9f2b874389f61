#include "config/economy/PlacementOfferLobbySelectableHeroConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferLobbySelectableHeroConfig,
                         EMBER_PLACEMENT_OFFER_LOBBY_SELECTABLE_HERO_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
