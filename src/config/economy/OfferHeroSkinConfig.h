#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// A hero skin; the skin grant files its own analytics.
#define EMBER_OFFER_HERO_SKIN_MEMBERS(FIELD, REF, IDLIST)       \
    FIELD(std::string, Key, "key")                              \
    REF(LocalizationConfig, Title_Localized, LocalizationTable) \
    REF(HeroSkinConfig, HeroSkinId, HeroSkinTable)              \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerHeroSkin".
class OfferHeroSkinConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferHeroSkin> {
    EMBER_CONFIG_ROW(OfferHeroSkinConfig, "offerHeroSkin", EMBER_OFFER_HERO_SKIN_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
