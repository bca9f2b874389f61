#include "config/economy/OfferHeroSkinConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferHeroSkinConfig, EMBER_OFFER_HERO_SKIN_MEMBERS)

}  // namespace Model::Configs
