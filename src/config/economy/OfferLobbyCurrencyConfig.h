/*
 * Declares the row of a currency offer: the currency, its amount, the figures and icon that go
 * with it, and the members shared by offer rows. The OfferRow base creates its shop offer and
 * passes the row along.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// The payout reads CurrencyAmount alone: with CurrencyAmount 100 and ExtraAmountPercent 20 it
// grants 100, so the percentage adds nothing to the grant.
#define EMBER_OFFER_LOBBY_CURRENCY_MEMBERS(FIELD, REF, IDLIST)          \
    FIELD(std::string, Key, "key")                                      \
    REF(CurrencyConfig, CurrencyId, CurrencyTable)                      \
    FIELD(int32_t, CurrencyAmount)                                      \
    FIELD(int32_t, CurrencyAmountStroke)                                \
    FIELD(int32_t, ExtraAmountPercent)                                  \
    REF(ResourceBundleSpriteConfig, IconId, ResourceBundleSpriteTable)  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerLobbyCurrency".
class OfferLobbyCurrencyConfig : public IConfig,
                                 public OfferRow<Meta::Managers::ShopOfferKind::BankOfferLobbyCurrency> {
    EMBER_CONFIG_ROW(OfferLobbyCurrencyConfig, "offerLobbyCurrency", EMBER_OFFER_LOBBY_CURRENCY_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
