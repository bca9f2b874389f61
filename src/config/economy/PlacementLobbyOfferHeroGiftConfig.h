#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_LOBBY_OFFER_HERO_GIFT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementLobbyOfferHeroGift".
class PlacementLobbyOfferHeroGiftConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementLobbyOfferHeroGiftConfig, "placementLobbyOfferHeroGift",
                     EMBER_PLACEMENT_LOBBY_OFFER_HERO_GIFT_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
