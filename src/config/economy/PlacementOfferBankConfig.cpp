#include "config/economy/PlacementOfferBankConfig.h"

#include "config/economy/PlacementOfferRules.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IOffer.h"
#include "config/economy/PlacementOfferBankStyleConfig.h"

namespace Model::Configs {

bool PlacementOfferBankConfig::IsAvailableForActivation(Locator& serviceLocator) const {
    return Detail::PlacementOffers(serviceLocator).Present(Offer());
}

bool PlacementOfferBankConfig::IsAvailableForWidget(Locator& serviceLocator, int64_t) const {
    return Detail::PlacementOffers(serviceLocator).Open(Offer());
}

EMBER_CONFIG_DECLARATION(PlacementOfferBankConfig, EMBER_PLACEMENT_OFFER_BANK_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
