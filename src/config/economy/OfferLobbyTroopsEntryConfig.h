#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One troop chest of a lobby troops bundle; held only in the offer's entries.
#define EMBER_OFFER_LOBBY_TROOPS_ENTRY_MEMBERS(FIELD, REF, IDLIST) \
    REF(TroopChestConfig, TroopChestId, TroopChestTable)           \
    FIELD(int32_t, ChestAmount)

class OfferLobbyTroopsEntryConfig final : public IConfig {
    EMBER_CONFIG_ROW(OfferLobbyTroopsEntryConfig, "offerLobbyTroopsEntry", EMBER_OFFER_LOBBY_TROOPS_ENTRY_MEMBERS)
};

}  // namespace Model::Configs
