#include "config/economy/OfferCurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferCurrencyConfig, EMBER_OFFER_CURRENCY_MEMBERS)

}  // namespace Model::Configs
