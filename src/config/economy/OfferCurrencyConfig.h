#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// A currency pack. ExtraAmount is only shown: CurrencyAmount is what a purchase grants.
#define EMBER_OFFER_CURRENCY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                       \
    FIELD(int32_t, Order)                                \
    FIELD(std::optional<std::string>, Title_Localized)   \
    REF(CurrencyConfig, CurrencyId, CurrencyTable)       \
    FIELD(int32_t, CurrencyAmount)                       \
    FIELD(int32_t, ExtraAmount)                          \
    REF(ResourceConfig, IconId, ResourceTable)           \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerCurrency".
class OfferCurrencyConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferCurrency> {
    EMBER_CONFIG_ROW(OfferCurrencyConfig, "offerCurrency", EMBER_OFFER_CURRENCY_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
