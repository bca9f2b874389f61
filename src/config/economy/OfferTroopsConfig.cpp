#include "config/economy/OfferTroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferTroopsConfig, EMBER_OFFER_TROOPS_MEMBERS)

}  // namespace Model::Configs
