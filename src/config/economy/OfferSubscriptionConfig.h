#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_SUBSCRIPTION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                           \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerSubscription".
class OfferSubscriptionConfig : public IConfig,
                                public OfferRow<Meta::Managers::ShopOfferKind::BankOfferSubscription> {
    EMBER_CONFIG_ROW(OfferSubscriptionConfig, "offerSubscription", EMBER_OFFER_SUBSCRIPTION_MEMBERS)
};

}  // namespace Model::Configs
