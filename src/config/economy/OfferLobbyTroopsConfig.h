#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_LOBBY_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerLobbyTroops".
class OfferLobbyTroopsConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferLobbyTroopsConfig, "offerLobbyTroops", EMBER_OFFER_LOBBY_TROOPS_MEMBERS)
};

}  // namespace Model::Configs
