#include "config/economy/OfferSelectableHeroConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferSelectableHeroConfig, EMBER_OFFER_SELECTABLE_HERO_MEMBERS)

}  // namespace Model::Configs
