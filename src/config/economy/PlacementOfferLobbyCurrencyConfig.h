#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_LOBBY_CURRENCY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferLobbyCurrency".
class PlacementOfferLobbyCurrencyConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferLobbyCurrencyConfig, "placementOfferLobbyCurrency",
                     EMBER_PLACEMENT_OFFER_LOBBY_CURRENCY_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
