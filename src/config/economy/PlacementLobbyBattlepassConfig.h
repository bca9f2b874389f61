#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_LOBBY_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementLobbyBattlepass".
class PlacementLobbyBattlepassConfig : public IConfig {
    EMBER_CONFIG_ROW(PlacementLobbyBattlepassConfig, "placementLobbyBattlepass",
                     EMBER_PLACEMENT_LOBBY_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
