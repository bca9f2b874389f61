/*
 * Describes a daily bank offer as a config row that can also check and pay its own reward. The
 * amounts and chest references come from the member list, and both reward methods work from them,
 * together with the currencies named by the alias row. Both chests are required, each with a count
 * of at least 1.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// The daily bundle: three role currencies, then two troop chests opened as one.
#define EMBER_OFFER_BANK_DAILY_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key, "key")                                \
    REF(LocalizationConfig, Title, LocalizationTable)             \
    REF(LocalizationConfig, Description, LocalizationTable)       \
    FIELD(int32_t, ProfitBadgeAmount)                             \
    FIELD(int32_t, GoldAmount)                                    \
    FIELD(int32_t, GemAmount)                                     \
    FIELD(int32_t, BadgesAmount)                                  \
    REF(TroopChestConfig, TroopChestEpicId, TroopChestTable)      \
    FIELD(int32_t, TroopChestEpicCount)                           \
    REF(TroopChestConfig, TroopChestLegendaryId, TroopChestTable) \
    FIELD(int32_t, TroopChestLegendaryCount)                      \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerBankDaily".
class OfferBankDailyConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferDaily> {
    EMBER_CONFIG_ROW(OfferBankDailyConfig, "offerBankDaily", EMBER_OFFER_BANK_DAILY_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    // Returns nothing: a row that cannot be paid shows itself by an exception, and a normal return
    // means that the plan could be built.
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
