#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementLobbyOfferHeroGiftConfig, EMBER_PLACEMENT_LOBBY_OFFER_HERO_GIFT_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
