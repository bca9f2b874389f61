/*
 * Declares the row of a bundle that joins a hero with two currency amounts, each amount with its
 * own icon. The OfferRow base passes the row to the shop offer it creates.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// GoldAmount is paid in the alias row's soft currency and GemCount in its hard currency, so the
// row names neither. HeroCount 2, GoldAmount 500 and GemCount 0 give a soft grant of 500, a hard
// grant of 0 and one AddHero call with count 2.
#define EMBER_OFFER_LOBBY_HERO_MEMBERS(FIELD, REF, IDLIST)                  \
    FIELD(std::string, Key, "key")                                          \
    REF(HeroConfig, HeroId, HeroTable)                                      \
    FIELD(int32_t, HeroCount)                                               \
    FIELD(int32_t, GoldAmount)                                              \
    REF(ResourceBundleSpriteConfig, GoldIconId, ResourceBundleSpriteTable)  \
    FIELD(int32_t, GemCount)                                                \
    REF(ResourceBundleSpriteConfig, GemIconId, ResourceBundleSpriteTable)   \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerLobbyHero".
class OfferLobbyHeroConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferLobbyHero> {
    EMBER_CONFIG_ROW(OfferLobbyHeroConfig, "offerLobbyHero", EMBER_OFFER_LOBBY_HERO_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
