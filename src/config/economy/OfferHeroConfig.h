/*
 * Declares a shop offer row that names one hero: its own key, title, hero and icon come first,
 * then the members the offer rows share. The OfferRow base turns the row into a shop offer and
 * hands it this row, while the payout and its check are overridden here.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// One card of a hero.
#define EMBER_OFFER_HERO_MEMBERS(FIELD, REF, IDLIST)            \
    FIELD(std::string, Key, "key")                              \
    REF(LocalizationConfig, Title_Localized, LocalizationTable) \
    REF(HeroConfig, HeroId, HeroTable)                          \
    REF(ResourceConfig, IconId, ResourceTable)                  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerHero".
class OfferHeroConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferHero> {
    EMBER_CONFIG_ROW(OfferHeroConfig, "offerHero", EMBER_OFFER_HERO_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
