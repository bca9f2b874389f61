#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_SUBSCRIPTION_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key, "key")                            \
    FIELD(int32_t, Order)                                     \
    FIELD(std::string, Duration_Localized)                    \
    FIELD(std::string, SubscribtionType)                      \
    FIELD(int32_t, Duration)                                  \
    FIELD(int32_t, Discount)                                  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerSubscription".
class OfferSubscriptionConfig : public IConfig,
                                public OfferRow<Meta::Managers::ShopOfferKind::BankOfferSubscription> {
    EMBER_CONFIG_ROW(OfferSubscriptionConfig, "offerSubscription", EMBER_OFFER_SUBSCRIPTION_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
