#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"

#include "config/economy/PlacementOfferRules.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferBattlepassLevelsConfig.h"

namespace Model::Configs {

bool PlacementOfferBattlepassLevelsConfig::IsAvailableForActivation(Locator& serviceLocator) const {
    const Detail::PlacementOffers offers(serviceLocator);
    return offers.Present(OfferId1()) && offers.Present(OfferId2()) && offers.Present(OfferId3());
}

EMBER_CONFIG_DECLARATION(PlacementOfferBattlepassLevelsConfig,
                         EMBER_PLACEMENT_OFFER_BATTLEPASS_LEVELS_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
