#include "config/economy/PlacementLobbyBattlepassConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementLobbyBattlepassConfig, EMBER_PLACEMENT_LOBBY_BATTLEPASS_MEMBERS)

}  // namespace Model::Configs
