#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_LOBBY_SELECTABLE_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferLobbySelectableHero".
class PlacementOfferLobbySelectableHeroConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferLobbySelectableHeroConfig, "placementOfferLobbySelectableHero",
                     EMBER_PLACEMENT_OFFER_LOBBY_SELECTABLE_HERO_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
