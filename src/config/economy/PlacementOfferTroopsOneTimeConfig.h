#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_TROOPS_ONE_TIME_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                        \
    REF(OfferTroopsConfig, OfferId, OfferTroopsTable)                     \
    FIELD(int32_t, SummaryLevel)                                          \
    REF(SkuConfig, DiscountSku, SkuTable)

// A one-time troops offer: only offers some row names may be registered as one-time.
class PlacementOfferTroopsOneTimeConfig : public IConfig {
    EMBER_CONFIG_ROW(PlacementOfferTroopsOneTimeConfig, "placementOfferTroopsOneTime",
                     EMBER_PLACEMENT_OFFER_TROOPS_ONE_TIME_MEMBERS)
};

}  // namespace Model::Configs
