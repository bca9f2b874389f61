#include "config/economy/OfferTroopsConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/OfferRowTargets.h"

#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferTroopsConfig& row, IOffer::Locator& locator) {
    const auto source = RaceActivity::FromPrice(locator, row.PriceCurrencyIdRef(), row.SkuIdRef());
    Detail::OfferPayoutPlan plan(row);
    const TroopsLevelConfig* level = row.TroopsLevelIdRef();
    // The troop level is needed only where squads are granted.
    if (row.Amount() > 0) level = &Detail::RequireOfferTarget(row, level, "TroopsLevelId");
    if (level != nullptr) {
        const int32_t amount = row.Amount();
        plan.Tag(locator, Meta::Managers::IAnalyticsManager::OwnerOf(*level))
            .Units(locator, [level, amount, source](Meta::Managers::IGachaManager& gacha) {
                gacha.AddTroops(*level, amount, source);
            });
    }
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferTroopsConfig, EMBER_OFFER_TROOPS_MEMBERS)

void OfferTroopsConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferTroopsConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
