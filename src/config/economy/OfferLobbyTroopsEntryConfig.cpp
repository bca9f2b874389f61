#include "config/economy/OfferLobbyTroopsEntryConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/TroopChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferLobbyTroopsEntryConfig, EMBER_OFFER_LOBBY_TROOPS_ENTRY_MEMBERS)

}  // namespace Model::Configs
