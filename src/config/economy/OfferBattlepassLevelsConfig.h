/*
 * Describes an offer that sells a number of levels of one battle pass type. The row stores levels
 * rather than points; the conversion happens in TakeReward, which needs the battle pass provider
 * and the reward manager from the locator.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

// BattlepassTypeId may be unset; the reward methods then pass an empty string on to the type
// check.
#define EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST)     \
    FIELD(std::string, Key, "key")                                    \
    FIELD(int32_t, Levels)                                            \
    REF(BattlepassTypeConfig, BattlepassTypeId, BattlepassTypeTable)  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerBattlepassLevels".
class OfferBattlepassLevelsConfig : public IConfig,
                                    public OfferRow<Meta::Managers::ShopOfferKind::BankOfferBattlepassLevels> {
    EMBER_CONFIG_ROW(OfferBattlepassLevelsConfig, "offerBattlepassLevels", EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
