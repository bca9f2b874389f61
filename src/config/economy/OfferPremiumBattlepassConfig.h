#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_PREMIUM_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerPremiumBattlepass".
class OfferPremiumBattlepassConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferPremiumBattlepassConfig, "offerPremiumBattlepass",
                     EMBER_OFFER_PREMIUM_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
