#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_LOBBY_CURRENCY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                             \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerLobbyCurrency".
class OfferLobbyCurrencyConfig : public IConfig,
                                 public OfferRow<Meta::Managers::ShopOfferKind::BankOfferLobbyCurrency> {
    EMBER_CONFIG_ROW(OfferLobbyCurrencyConfig, "offerLobbyCurrency", EMBER_OFFER_LOBBY_CURRENCY_MEMBERS)
};

}  // namespace Model::Configs
