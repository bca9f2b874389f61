#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_LOBBY_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerLobbyHero".
class OfferLobbyHeroConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferLobbyHeroConfig, "offerLobbyHero", EMBER_OFFER_LOBBY_HERO_MEMBERS)
};

}  // namespace Model::Configs
