#include "config/economy/PlacementOfferLobbySelectableHeroConfig.h"

#include "config/economy/PlacementOfferRules.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferSelectableHeroConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

bool PlacementOfferLobbySelectableHeroConfig::IsAvailableForActivation(
    IPlacementOffer::Locator& serviceLocator) const {
    const Detail::PlacementOffers offers(serviceLocator);
    return offers.Present(Offer1()) || offers.Present(Offer2());
}

bool PlacementOfferLobbySelectableHeroConfig::IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator,
                                                                   int64_t) const {
    const Detail::PlacementOffers offers(serviceLocator);
    if (!offers.Present(Offer1()) || !offers.Present(Offer2()))
        return false;
    return offers.Open(Offer1()) || offers.Open(Offer2());
}

std::string PlacementOfferLobbySelectableHeroConfig::AnalyticsType() const {
    return Detail::AnalyticsCategoryOf(Offer1Ref());
}

std::string PlacementOfferLobbySelectableHeroConfig::AnalyticsInappId() const {
    return Detail::JoinOfferIds({&Offer1(), &Offer2()});
}

void PlacementOfferLobbySelectableHeroConfig::ClickAction(IPlacementLobby::Locator& serviceLocator) const {
    Detail::InvokeClickAction(*this, serviceLocator);
}

EMBER_CONFIG_DECLARATION(PlacementOfferLobbySelectableHeroConfig,
                         EMBER_PLACEMENT_OFFER_LOBBY_SELECTABLE_HERO_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
