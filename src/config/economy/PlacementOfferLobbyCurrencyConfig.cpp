#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferLobbyCurrencyConfig, EMBER_PLACEMENT_OFFER_LOBBY_CURRENCY_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
