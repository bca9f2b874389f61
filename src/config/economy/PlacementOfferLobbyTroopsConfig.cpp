#include "config/economy/PlacementOfferLobbyTroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferLobbyTroopsConfig, EMBER_PLACEMENT_OFFER_LOBBY_TROOPS_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
