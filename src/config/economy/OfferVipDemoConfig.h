#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_VIP_DEMO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                       \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerVipDemo".
class OfferVipDemoConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferDemoVip> {
    EMBER_CONFIG_ROW(OfferVipDemoConfig, "offerVipDemo", EMBER_OFFER_VIP_DEMO_MEMBERS)
};

}  // namespace Model::Configs
