#include "config/economy/OfferHeroConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferHeroConfig, EMBER_OFFER_HERO_MEMBERS)

}  // namespace Model::Configs
