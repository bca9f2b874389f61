#include "config/battle/HeadHunt2LevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/battle/LocationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeadHunt2LevelConfig, EMBER_HEAD_HUNT2_LEVEL_MEMBERS)

}  // namespace Model::Configs
