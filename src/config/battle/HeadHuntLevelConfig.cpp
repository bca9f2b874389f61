#include "config/battle/HeadHuntLevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeadHuntModeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeadHuntLevelConfig, EMBER_HEAD_HUNT_LEVEL_MEMBERS)

}  // namespace Model::Configs
