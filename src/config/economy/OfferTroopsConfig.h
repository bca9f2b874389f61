#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// Squads of one troop level.
#define EMBER_OFFER_TROOPS_MEMBERS(FIELD, REF, IDLIST)          \
    FIELD(std::string, Key, "key")                              \
    REF(LocalizationConfig, Title_Localized, LocalizationTable) \
    REF(TroopsLevelConfig, TroopsLevelId, TroopsLevelTable)     \
    FIELD(int32_t, Amount)                                      \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerTroops".
class OfferTroopsConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferTroops> {
    EMBER_CONFIG_ROW(OfferTroopsConfig, "offerTroops", EMBER_OFFER_TROOPS_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
