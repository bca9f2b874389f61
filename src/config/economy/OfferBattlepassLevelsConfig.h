#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerBattlepassLevels".
class OfferBattlepassLevelsConfig : public IConfig,
                                    public OfferRow<Meta::Managers::ShopOfferKind::BankOfferBattlepassLevels> {
    EMBER_CONFIG_ROW(OfferBattlepassLevelsConfig, "offerBattlepassLevels", EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS)
};

}  // namespace Model::Configs
