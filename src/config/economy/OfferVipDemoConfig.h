#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_VIP_DEMO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerVipDemo".
class OfferVipDemoConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferVipDemoConfig, "offerVipDemo", EMBER_OFFER_VIP_DEMO_MEMBERS)
};

}  // namespace Model::Configs
