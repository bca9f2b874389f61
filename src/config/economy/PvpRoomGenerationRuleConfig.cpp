#include "config/economy/PvpRoomGenerationRuleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/AvatarSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpRoomGenerationRuleConfig, EMBER_PVP_ROOM_GENERATION_RULE_MEMBERS)

}  // namespace Model::Configs
