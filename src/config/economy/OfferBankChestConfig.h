#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_BANK_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerBankChest".
class OfferBankChestConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferBankChestConfig, "offerBankChest", EMBER_OFFER_BANK_CHEST_MEMBERS)
};

}  // namespace Model::Configs
