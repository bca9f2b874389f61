/*
 * Pays a bundle of two currencies and a number of one hero. Plan looks up what the payout needs
 * and queues the steps; Apply then tags the row, grants soft and hard currency, publishes their
 * event and adds the hero last. CheckReward runs the planning half alone.
 */
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

#include "config/economy/AliasConfig.h"
#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferLobbyHeroConfig& row, IOffer::Locator& locator) {
    const HeroConfig& hero = Detail::RequireOfferTarget(row, row.HeroIdRef(), "HeroId");
    const AliasConfig& alias = Detail::OfferAlias(locator);
    const CurrencyConfig& soft = Detail::RequireOfferTarget(row, alias.SoftCurrencyIdRef(), "SoftCurrencyId");
    // Both role currencies must resolve even when GoldAmount or GemCount is 0, since the plan
    // queues both grants whatever their amounts.
    const CurrencyConfig& hard = Detail::RequireOfferTarget(row, alias.HardCurrencyIdRef(), "HardCurrencyId");
    const auto source = RaceActivity::FromPrice(locator, row.PriceCurrencyIdRef(), row.SkuIdRef());
    const int32_t count = row.HeroCount();
    Detail::OfferPayoutPlan plan(row);
    // No tag value is given, so the default "bank" applies.
    plan.Tag(locator, Meta::Managers::IAnalyticsManager::OwnerOf(row))
        .Currency(locator, soft, row.GoldAmount())
        .Currency(locator, hard, row.GemCount())
        .Units(locator, [&hero, count, source](Meta::Managers::IGachaManager& gacha) {
            // Runs inside Apply, after Plan has returned, which is why count and source are
            // captured by value.
            gacha.AddHero(hero, count, source);
        });
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferLobbyHeroConfig, EMBER_OFFER_LOBBY_HERO_MEMBERS)

void OfferLobbyHeroConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferLobbyHeroConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
