#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// A chest sold in the bank; one purchase opens it once (its own Count times).
#define EMBER_OFFER_BANK_CHEST_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key, "key")                          \
    FIELD(int32_t, Order)                                   \
    FIELD(std::optional<std::string>, Title_Localized)      \
    FIELD(std::optional<std::string>, Style)                \
    EMBER_OFFER_PRICE_MEMBERS(FIELD, REF, IDLIST)           \
    FIELD(bool, IsOnePerDay)                                \
    REF(RewardChestConfig, RewardChestId, RewardChestTable) \
    EMBER_OFFER_COUNTER_MEMBERS(FIELD, REF, IDLIST)         \
    EMBER_OFFER_PROMO_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerBankChest".
class OfferBankChestConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferChest> {
    EMBER_CONFIG_ROW(OfferBankChestConfig, "offerBankChest", EMBER_OFFER_BANK_CHEST_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
