#include "config/economy/PlacementOfferLobbyTroopsConfig.h"

#include "config/economy/PlacementOfferRules.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

bool PlacementOfferLobbyTroopsConfig::IsAvailableForActivation(
    IPlacementOffer::Locator& serviceLocator) const {
    const Detail::PlacementOffers offers(serviceLocator);
    return offers.Present(Offer1()) || offers.Present(Offer2()) || offers.Present(Offer3());
}

bool PlacementOfferLobbyTroopsConfig::IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator,
                                                           int64_t) const {
    const Detail::PlacementOffers offers(serviceLocator);
    return offers.Open(Offer1()) || offers.Open(Offer2()) || offers.Open(Offer3());
}

std::string PlacementOfferLobbyTroopsConfig::AnalyticsType() const {
    return Detail::AnalyticsCategoryOf(Offer1Ref());
}

std::string PlacementOfferLobbyTroopsConfig::AnalyticsInappId() const {
    return Detail::JoinOfferIds({&Offer1(), &Offer2(), &Offer3()});
}

void PlacementOfferLobbyTroopsConfig::ClickAction(IPlacementLobby::Locator& serviceLocator) const {
    Detail::InvokeClickAction(*this, serviceLocator);
}

EMBER_CONFIG_DECLARATION(PlacementOfferLobbyTroopsConfig, EMBER_PLACEMENT_OFFER_LOBBY_TROOPS_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
