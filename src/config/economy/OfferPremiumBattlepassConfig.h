/*
 * Declares the row of a premium battle pass offer. Its base is told not to pass the row, so the
 * factory gets a null row pointer and the shop offer finds its row by the record's key.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// The row holds no pass type or level count of its own; both are read from the reward row that
// RewardId refers to.
#define EMBER_OFFER_PREMIUM_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST)              \
    FIELD(std::string, Key, "key")                                              \
    FIELD(int32_t, Order)                                                       \
    REF(RewardPremiumBattlepassConfig, RewardId, RewardPremiumBattlepassTable)  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerPremiumBattlepass".
class OfferPremiumBattlepassConfig : public IConfig,
                                     public OfferRow<Meta::Managers::ShopOfferKind::BankOfferBattlepassPremium, false> {
    EMBER_CONFIG_ROW(OfferPremiumBattlepassConfig, "offerPremiumBattlepass", EMBER_OFFER_PREMIUM_BATTLEPASS_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
