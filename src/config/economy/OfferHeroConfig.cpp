/*
 * Pays one hero for a purchase. Plan requires the hero, works out the acquire source from the
 * row's price, and queues an analytics tag and the hero grant; CheckReward drops that plan and
 * TakeReward applies it.
 */
#include "config/economy/OfferHeroConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceConfig.h"

#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferHeroConfig& row, IOffer::Locator& locator) {
    const HeroConfig& hero = Detail::RequireOfferTarget(row, row.HeroIdRef(), "HeroId");
    // The source follows how the offer is paid for, by currency or SKU, unlike the bundles that
    // pass a fixed one.
    const auto source = RaceActivity::FromPrice(locator, row.PriceCurrencyIdRef(), row.SkuIdRef());
    Detail::OfferPayoutPlan plan(row);
    plan.Tag(locator, Meta::Managers::IAnalyticsManager::OwnerOf(hero))
        .Units(locator, [&hero, source](Meta::Managers::IGachaManager& gacha) { gacha.AddHero(hero, 1, source); });
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferHeroConfig, EMBER_OFFER_HERO_MEMBERS)

void OfferHeroConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferHeroConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
