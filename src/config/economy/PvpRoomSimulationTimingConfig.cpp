/*
 * Emits the timing row's declaration, which has no references to resolve.
 */
#include "config/economy/PvpRoomSimulationTimingConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpRoomSimulationTimingConfig, EMBER_PVP_ROOM_SIMULATION_TIMING_MEMBERS)

}  // namespace Model::Configs
