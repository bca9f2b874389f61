/*
 * Emits the room row's declaration.
 */
#include "config/economy/PvpRoomConfig.h"

namespace Model::Configs {

// The rule lists are added by hand because the member macro does not carry them; a new list needs
// an entry here too.
EMBER_CONFIG_DECLARATION(PvpRoomConfig, EMBER_PVP_ROOM_MEMBERS,
                         D::PublicField<&Self::GenerationRules>("generationRules", "GenerationRules"),
                         D::PublicField<&Self::SettleRules>("settleRules", "SettleRules"),
                         D::PublicField<&Self::SimulationRules>("simulationRules", "SimulationRules"))

}  // namespace Model::Configs
