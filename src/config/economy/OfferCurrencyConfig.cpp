/*
 * Pays a currency pack as a plan with a single currency step. CheckReward builds the plan and
 * drops it, and TakeReward builds and applies it.
 */
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceConfig.h"

#include "config/economy/OfferPayouts.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferCurrencyConfig& row, IOffer::Locator& locator) {
    // Unlike the bundles that go through the alias row, this offer names its currency itself, so
    // the reference must resolve.
    const CurrencyConfig& currency = Detail::RequireOfferTarget(row, row.CurrencyIdRef(), "CurrencyId");
    Detail::OfferPayoutPlan plan(row);
    plan.Currency(locator, currency, row.CurrencyAmount());
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferCurrencyConfig, EMBER_OFFER_CURRENCY_MEMBERS)

void OfferCurrencyConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferCurrencyConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
