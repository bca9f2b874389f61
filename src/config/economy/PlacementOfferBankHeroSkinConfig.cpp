#include "config/economy/PlacementOfferBankHeroSkinConfig.h"

#include "config/economy/PlacementOfferRules.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/OfferHeroSkinConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

bool PlacementOfferBankHeroSkinConfig::IsAvailableForActivation(Locator& serviceLocator) const {
    return Detail::PlacementOffers(serviceLocator).Present(Offer());
}

bool PlacementOfferBankHeroSkinConfig::IsAvailableForWidget(Locator& serviceLocator, int64_t) const {
    return Detail::PlacementOffers(serviceLocator).Open(Offer());
}

EMBER_CONFIG_DECLARATION(PlacementOfferBankHeroSkinConfig, EMBER_PLACEMENT_OFFER_BANK_HERO_SKIN_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
