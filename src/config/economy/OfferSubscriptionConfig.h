#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_SUBSCRIPTION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerSubscription".
class OfferSubscriptionConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferSubscriptionConfig, "offerSubscription", EMBER_OFFER_SUBSCRIPTION_MEMBERS)
};

}  // namespace Model::Configs
