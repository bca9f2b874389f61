/*
 * Upgrades a battle pass as the payout of an offer. The pass type comes from the reward row, not
 * from the offer, and is checked before the pass provider is asked for. CheckReward stops after
 * that check; TakeReward goes on to the upgrade.
 */
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/RewardPremiumBattlepassConfig.h"

#include "config/economy/OfferPassPayouts.h"
#include "config/economy/OfferPayouts.h"
#include "services/progression/IBattlePassProvider.h"

namespace Model::Configs {

namespace {

// The pass type of the reward row; a row naming no reward cannot say which pass to upgrade.
std::string PassType(const OfferPremiumBattlepassConfig& row, IOffer::Locator& locator) {
    const RewardPremiumBattlepassConfig& reward = Detail::RequireOfferTarget(row, row.RewardIdRef(), "RewardId");
    // A reward row without a type goes through the same check as empty text.
    return Detail::RequireBattlePassType(locator, reward.BattlepassTypeId().value_or(std::string()));
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferPremiumBattlepassConfig, EMBER_OFFER_PREMIUM_BATTLEPASS_MEMBERS)

void OfferPremiumBattlepassConfig::CheckReward(Locator& serviceLocator) const {
    (void)PassType(*this, serviceLocator);
}

void OfferPremiumBattlepassConfig::TakeReward(Locator& serviceLocator) const {
    const std::string type = PassType(*this, serviceLocator);
    // PassType has already thrown for a row without a reward, so RewardIdRef() can be dereferenced
    // here.
    Detail::RequireService<Meta::Managers::IBattlePassProvider>(serviceLocator)
        ->Upgrade(type, RewardIdRef()->ExtraLevels());
}

}  // namespace Model::Configs
