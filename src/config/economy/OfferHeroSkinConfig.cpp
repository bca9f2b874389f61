/*
 * Pays an offer that grants one hero skin. Plan resolves the skin row, the acquire source and the
 * gacha service without granting anything; CheckReward builds that plan and drops it, while
 * TakeReward builds it afresh and applies it.
 */
#include "config/economy/OfferHeroSkinConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/economy/OfferRowTargets.h"

#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"

namespace Model::Configs {

namespace {

Detail::OfferPayoutPlan Plan(const OfferHeroSkinConfig& row, IOffer::Locator& locator) {
    const HeroSkinConfig& skin = Detail::RequireOfferTarget(row, row.HeroSkinIdRef(), "HeroSkinId");
    const auto source = RaceActivity::FromPrice(locator, row.PriceCurrencyIdRef(), row.SkuIdRef());
    Detail::OfferPayoutPlan plan(row);
    // skin refers to the config row itself, not to a local, so the grant can run after Plan has
    // returned; source is a local and is copied.
    plan.Units(locator, [&skin, source](Meta::Managers::IGachaManager& gacha) { gacha.AddHeroSkin(skin, source); });
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferHeroSkinConfig, EMBER_OFFER_HERO_SKIN_MEMBERS)

void OfferHeroSkinConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferHeroSkinConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
