#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_LOBBY_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferLobbyTroops".
class PlacementOfferLobbyTroopsConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferLobbyTroopsConfig, "placementOfferLobbyTroops",
                     EMBER_PLACEMENT_OFFER_LOBBY_TROOPS_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
