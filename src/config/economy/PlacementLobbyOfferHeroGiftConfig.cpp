#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"

#include "config/economy/PlacementOfferRules.h"
#include "services/economy/IOfferCriteria.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

bool PlacementLobbyOfferHeroGiftConfig::IsAvailableForActivation(
    IPlacementOffer::Locator& serviceLocator) const {
    return Detail::PlacementOffers(serviceLocator).Present(Offer());
}

bool PlacementLobbyOfferHeroGiftConfig::IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator,
                                                             int64_t) const {
    return Detail::PlacementOffers(serviceLocator).Open(Offer());
}

std::string PlacementLobbyOfferHeroGiftConfig::AnalyticsType() const {
    return Detail::AnalyticsCategoryOf(OfferRef());
}

void PlacementLobbyOfferHeroGiftConfig::ClickAction(IPlacementLobby::Locator& serviceLocator) const {
    Detail::InvokeClickAction(*this, serviceLocator);
}

int64_t PlacementLobbyOfferHeroGiftConfig::GetRemainingTime(IPlacementLobby::Locator& serviceLocator) const {
    return Detail::PlacementOffers(serviceLocator).Service().GetExpired(Offer().value_or(""));
}

bool PlacementLobbyOfferHeroGiftConfig::IsShowReminder(IPlacementLobby::Locator& serviceLocator) const {
    const Detail::PlacementOffers offers(serviceLocator);
    if (!offers.Open(Offer()))
        return false;
    const Meta::Managers::IOfferCriteria* criteria =
        offers.Service().GetOffer(Offer().value_or(""))->Criteria();
    // The always-met checker of an offer without a condition is no reason to remind.
    if (criteria == nullptr || dynamic_cast<const Meta::Managers::EmptyCriteriaChecker*>(criteria) != nullptr)
        return false;
    return criteria->IsCriteriaMet();
}

EMBER_CONFIG_DECLARATION(PlacementLobbyOfferHeroGiftConfig, EMBER_PLACEMENT_LOBBY_OFFER_HERO_GIFT_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
