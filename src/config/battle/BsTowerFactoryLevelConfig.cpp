#include "config/battle/BsTowerFactoryLevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BsTowerIdConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsTowerFactoryLevelConfig, EMBER_BS_TOWER_FACTORY_LEVEL_MEMBERS)

}  // namespace Model::Configs
