#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_LOBBY_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                   \
    FIELD(int32_t, MinBattlepassLevel)

// The lobby battle pass offer, shown from a pass level on while the pass is not upgraded.
class PlacementLobbyBattlepassConfig : public IConfig {
    EMBER_CONFIG_ROW(PlacementLobbyBattlepassConfig, "placementLobbyBattlepass",
                     EMBER_PLACEMENT_LOBBY_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
