#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_SELECTABLE_HERO_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key, "key")                               \
    REF(HeroSetConfig, HeroSetId, HeroSetTable)                  \
    FIELD(int32_t, HeroesCount)                                  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerSelectableHero".
class OfferSelectableHeroConfig : public IConfig,
                                  public OfferRow<Meta::Managers::ShopOfferKind::BankOfferSelectableHero, false> {
    EMBER_CONFIG_ROW(OfferSelectableHeroConfig, "offerSelectableHero", EMBER_OFFER_SELECTABLE_HERO_MEMBERS)

    // Grants nothing: which heroes were picked is not known here.
    void TakeReward(Locator& serviceLocator) const override;
    void TakeRewardSelected(Locator& serviceLocator, const std::string& heroId) const;
    void TakeRewardSelected(Locator& serviceLocator, const std::string& heroId1, const std::string& heroId2,
                            const std::string& heroId3) const;
    // Throws what TakeRewardSelected would throw for these picks, before any grant: each key
    // must name a hero of the offer's hero set, as the picks come from outside.
    void CheckSelected(Locator& serviceLocator, const std::vector<std::string>& heroIds) const;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
