#include "config/economy/OfferLobbyCurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferLobbyCurrencyConfig, EMBER_OFFER_LOBBY_CURRENCY_MEMBERS)

}  // namespace Model::Configs
