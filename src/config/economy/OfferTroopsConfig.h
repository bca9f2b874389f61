#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerTroops".
class OfferTroopsConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferTroopsConfig, "offerTroops", EMBER_OFFER_TROOPS_MEMBERS)
};

}  // namespace Model::Configs
