/*
 * Decides when the premium campaign offer may be activated and when its lobby widget shows.
 * Activation needs just a registered offer, while the widget must pass three gates in turn: an
 * open offer, all campaign rewards available, and a time inside a repeating window counted from
 * the offer's registration. The window arithmetic is a static function without row state, so it
 * can be reasoned about with plain numbers.
 */
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"

#include <cmath>

#include "config/economy/PlacementOfferRules.h"
#include "services/progression/IPremiumCampaignService.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

bool PlacementOfferPremiumCampaignConfig::IsAvailableForActivation(
    IPlacementOffer::Locator& serviceLocator) const {
    return Detail::PlacementOffers(serviceLocator).Present(OfferId());
}

bool PlacementOfferPremiumCampaignConfig::IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator,
                                                               int64_t now) const {
    const Detail::PlacementOffers offers(serviceLocator);
    if (!offers.Open(OfferId()))
        return false;
    // Asked after the offer check, so an absent or bought offer ends the call before the campaign
    // service is looked up.
    if (!Detail::RequireService<Meta::Managers::IPremiumCampaignService>(serviceLocator)
             ->IsAllRewardsAvailable())
        return false;
    // Relies on Open() above, which returned true only after finding a non-empty id and a non-null
    // offer; moved before that check, this chain could dereference null.
    const int64_t registeredAt = offers.Service().GetOffer(OfferId().value_or(""))->SaveData().RegisteredAt;
    return IsTimeResult(registeredAt, now, WidgetShowDurationInSeconds(), WidgetShowCooldownInSeconds());
}

bool PlacementOfferPremiumCampaignConfig::IsTimeResult(int64_t start, int64_t now, int64_t duration,
                                                       int64_t cooldown) {
    const int64_t elapsed = now - start;
    if (elapsed < 0)
        return false;
    // With a cooldown of 0 the windows touch and the widget never hides; with a duration of 0 and
    // a positive cooldown the window is empty and the result is false.
    const int64_t period = duration + cooldown;
    // Checked before dividing: an infinite or NaN quotient has no integer floor.
    if (period <= 0)
        return false;
    // k counts the full periods already passed. With start 1000, duration 60 and cooldown 40, now
    // 1250 gives elapsed 250, k 2 and a window from 1200 to 1260, so it shows; now 1260 is hidden,
    // because the end is exclusive, until 1300 opens the next window.
    const double k = std::floor(static_cast<double>(elapsed) / static_cast<double>(period));
    const double windowStart = static_cast<double>(start) + k * static_cast<double>(period);
    const double showEnd = windowStart + static_cast<double>(duration);
    const double at = static_cast<double>(now);
    return windowStart <= at && at < showEnd && at < showEnd + static_cast<double>(cooldown);
}

std::string PlacementOfferPremiumCampaignConfig::AnalyticsType() const {
    return Detail::AnalyticsCategoryOf(OfferIdRef());
}

void PlacementOfferPremiumCampaignConfig::ClickAction(IPlacementLobby::Locator& serviceLocator) const {
    Detail::InvokeClickAction(*this, serviceLocator);
}

EMBER_CONFIG_DECLARATION(PlacementOfferPremiumCampaignConfig, EMBER_PLACEMENT_OFFER_PREMIUM_CAMPAIGN_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
