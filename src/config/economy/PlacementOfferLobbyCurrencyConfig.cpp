#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"

#include "config/economy/PlacementOfferRules.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

bool PlacementOfferLobbyCurrencyConfig::IsAvailableForActivation(
    IPlacementOffer::Locator& serviceLocator) const {
    const Detail::PlacementOffers offers(serviceLocator);
    return offers.Present(Offer1()) || offers.Present(Offer2());
}

bool PlacementOfferLobbyCurrencyConfig::IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator,
                                                             int64_t) const {
    const Detail::PlacementOffers offers(serviceLocator);
    return offers.Open(Offer1()) || offers.Open(Offer2());
}

std::string PlacementOfferLobbyCurrencyConfig::AnalyticsType() const {
    return Detail::AnalyticsCategoryOf(Offer1Ref());
}

std::string PlacementOfferLobbyCurrencyConfig::AnalyticsInappId() const {
    return Detail::JoinOfferIds({&Offer1(), &Offer2()});
}

void PlacementOfferLobbyCurrencyConfig::ClickAction(IPlacementLobby::Locator& serviceLocator) const {
    Detail::InvokeClickAction(*this, serviceLocator);
}

EMBER_CONFIG_DECLARATION(PlacementOfferLobbyCurrencyConfig, EMBER_PLACEMENT_OFFER_LOBBY_CURRENCY_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
