/*
 * Pays an offer that grants one amount of one currency. CheckReward and TakeReward build the same
 * plan and only TakeReward applies it, so a missing currency row throws before any grant is made.
 */
#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

#include "config/economy/OfferPayouts.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferLobbyCurrencyConfig& row, IOffer::Locator& locator) {
    const CurrencyConfig& currency = Detail::RequireOfferTarget(row, row.CurrencyIdRef(), "CurrencyId");
    Detail::OfferPayoutPlan plan(row);
    // Replaces the default category "bank" in the change info. With no Tag or Units call, Apply
    // makes just this one currency grant and publishes its event.
    plan.Category("lobby").Currency(locator, currency, row.CurrencyAmount());
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferLobbyCurrencyConfig, EMBER_OFFER_LOBBY_CURRENCY_MEMBERS)

void OfferLobbyCurrencyConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferLobbyCurrencyConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
