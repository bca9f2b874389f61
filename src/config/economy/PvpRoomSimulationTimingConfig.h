#pragma once
#include <cstdint>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// How often a room's simulated players change; held only in a room.
#define EMBER_PVP_ROOM_SIMULATION_TIMING_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, PlayersPerCycleMin)                               \
    FIELD(int32_t, PlayersPerCycleMax)                               \
    FIELD(int32_t, CycleDuration)                                    \
    FIELD(int32_t, MaxCycles)

class PvpRoomSimulationTimingConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpRoomSimulationTimingConfig, "pvpRoomSimulationTiming",
                     EMBER_PVP_ROOM_SIMULATION_TIMING_MEMBERS)
};

}  // namespace Model::Configs
