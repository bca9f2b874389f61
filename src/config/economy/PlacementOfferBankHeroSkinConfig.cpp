#include "config/economy/PlacementOfferBankHeroSkinConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferBankHeroSkinConfig, EMBER_PLACEMENT_OFFER_BANK_HERO_SKIN_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
