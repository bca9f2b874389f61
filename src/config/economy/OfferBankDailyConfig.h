#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_BANK_DAILY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerBankDaily".
class OfferBankDailyConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferBankDailyConfig, "offerBankDaily", EMBER_OFFER_BANK_DAILY_MEMBERS)
};

}  // namespace Model::Configs
