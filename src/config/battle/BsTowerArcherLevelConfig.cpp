#include "config/battle/BsTowerArcherLevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BsTowerIdConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsTowerArcherLevelConfig, EMBER_BS_TOWER_ARCHER_LEVEL_MEMBERS)

}  // namespace Model::Configs
