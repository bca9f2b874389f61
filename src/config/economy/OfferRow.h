#pragma once
// What the 17 offer row classes share: their common members, as one member-list fragment
// that each row splices into its own list, and the base that builds the row's shop offer.

#include <cstdint>
#include <memory>
#include <utility>

#include "base/Exceptions.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/IOffer.h"
#include "services/economy/IShopOfferFactory.h"

// The shared members in their order. Two kinds put members of their own among them, so the
// fragment comes in three pieces; EMBER_OFFER_SHARED_MEMBERS is all three in a row.
#define EMBER_OFFER_PRICE_MEMBERS(FIELD, REF, IDLIST)                          \
    REF(AnalyticsCategoryConfig, AnalyticsCategory, AnalyticsCategoryTable)    \
    REF(CriteriaConfig, CriteriaId, CriteriaTable)                             \
    FIELD(std::unique_ptr<ActionOfferConfig>, OnCriteria)                      \
    REF(SkuConfig, SkuId, SkuTable)                                            \
    REF(CurrencyConfig, PriceCurrencyId, CurrencyTable)                        \
    FIELD(int32_t, PriceCurrencyAmount)
#define EMBER_OFFER_COUNTER_MEMBERS(FIELD, REF, IDLIST) REF(CounterConfig, PurchaseCounterId, CounterTable)
#define EMBER_OFFER_PROMO_MEMBERS(FIELD, REF, IDLIST) FIELD(bool, IsPromoFlag)
#define EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST) \
    EMBER_OFFER_PRICE_MEMBERS(FIELD, REF, IDLIST)      \
    EMBER_OFFER_COUNTER_MEMBERS(FIELD, REF, IDLIST)    \
    EMBER_OFFER_PROMO_MEMBERS(FIELD, REF, IDLIST)

namespace Model::Configs {

namespace Detail {

// The factory's new shop offer; without a registered factory, the locator's error.
std::shared_ptr<Meta::Managers::IShopOffer> CreateShopOffer(
    Meta::Managers::ShopOfferKind kind, IOffer::Locator& serviceLocator,
    std::shared_ptr<Meta::Managers::SaveData::OfferData> saveData, const IOffer* row);

}  // namespace Detail

// The base of an offer row class: Kind is its shop offer class; PassesRow is false for the
// kinds whose shop offer finds its row again by the record's key. Each row class gives its own
// payout and its check.
template <Meta::Managers::ShopOfferKind Kind, bool PassesRow = true>
class OfferRow : public IOffer, public IOfferPayoutCheck {
public:
    std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(
        Locator& serviceLocator, std::shared_ptr<Meta::Managers::SaveData::OfferData> saveData) const override {
        return Detail::CreateShopOffer(Kind, serviceLocator, std::move(saveData),
                                       PassesRow ? static_cast<const IOffer*>(this) : nullptr);
    }

protected:
    OfferRow() = default;
    OfferRow(const OfferRow&) = default;
    OfferRow& operator=(const OfferRow&) = default;
};

}  // namespace Model::Configs
