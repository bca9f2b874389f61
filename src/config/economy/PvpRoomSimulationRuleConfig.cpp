/*
 * Emits the simulation rule's declaration, which has no references to resolve.
 */
#include "config/economy/PvpRoomSimulationRuleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpRoomSimulationRuleConfig, EMBER_PVP_ROOM_SIMULATION_RULE_MEMBERS)

}  // namespace Model::Configs
