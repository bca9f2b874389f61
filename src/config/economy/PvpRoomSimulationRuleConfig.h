#pragma once
#include <cstdint>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// How far a simulated player's points move, by the points it has; held only in a room.
#define EMBER_PVP_ROOM_SIMULATION_RULE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, FilterPointsMin)                                \
    FIELD(int32_t, FilterPointsMax)                                \
    FIELD(int32_t, PointsChangeMin)                                \
    FIELD(int32_t, PointsChangeMax)

class PvpRoomSimulationRuleConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpRoomSimulationRuleConfig, "pvpRoomSimulationRule", EMBER_PVP_ROOM_SIMULATION_RULE_MEMBERS)
};

}  // namespace Model::Configs
