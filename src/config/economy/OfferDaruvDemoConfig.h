/*
 * Describes a demo offer that gives a timed subscription and a number of badges. The badge
 * currency is not part of the row: it comes from the alias row as BadgeX4CurrencyId, and
 * Babdges4Count says how many are credited.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_DARUV_DEMO_MEMBERS(FIELD, REF, IDLIST)       \
    FIELD(std::string, Key, "key")                               \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)  \
    FIELD(int32_t, DurationInSeconds)                            \
    FIELD(int32_t, Babdges4Count)                                \
    REF(ResourceConfig, Icon, ResourceTable)                     \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerDaruvDemo".
class OfferDaruvDemoConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferDemoDaruv> {
    EMBER_CONFIG_ROW(OfferDaruvDemoConfig, "offerDaruvDemo", EMBER_OFFER_DARUV_DEMO_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    // Requires the same currency and services as TakeReward but calls none of them, so it changes
    // nothing in the subscription or the wallet.
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
