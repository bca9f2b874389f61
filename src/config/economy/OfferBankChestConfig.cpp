/*
 * Turns the purchase of a bank chest into a payout plan of one analytics tag and one chest
 * opening. CheckReward builds the plan and drops it, while TakeReward builds it again and applies
 * it, so both go through the same requirements.
 */
#include "config/economy/OfferBankChestConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/RewardChestConfig.h"

#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferBankChestConfig& row, IOffer::Locator& locator) {
    const RewardChestConfig& chest = Detail::RequireOfferTarget(row, row.RewardChestIdRef(), "RewardChestId");
    const auto source = RaceActivity::FromPrice(locator, row.PriceCurrencyIdRef(), row.SkuIdRef());
    Detail::OfferPayoutPlan plan(row);
    // The payout is tagged with the chest as owner, not the offer row. The lambda runs after Plan
    // has returned, so source is copied and chest refers to the config row itself.
    plan.Tag(locator, Meta::Managers::IAnalyticsManager::OwnerOf(chest))
        .Units(locator, [&chest, source](Meta::Managers::IGachaManager& gacha) { gacha.AddChest(chest, 1, source); });
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferBankChestConfig, EMBER_OFFER_BANK_CHEST_MEMBERS)

void OfferBankChestConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferBankChestConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
