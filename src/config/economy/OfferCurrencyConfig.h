#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_CURRENCY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerCurrency".
class OfferCurrencyConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferCurrencyConfig, "offerCurrency", EMBER_OFFER_CURRENCY_MEMBERS)
};

}  // namespace Model::Configs
