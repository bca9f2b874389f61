#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_LOBBY_CURRENCY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerLobbyCurrency".
class OfferLobbyCurrencyConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferLobbyCurrencyConfig, "offerLobbyCurrency", EMBER_OFFER_LOBBY_CURRENCY_MEMBERS)
};

}  // namespace Model::Configs
