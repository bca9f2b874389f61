#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferLobbyCurrencyConfig, EMBER_OFFER_LOBBY_CURRENCY_MEMBERS)

}  // namespace Model::Configs
