#include "config/battle/BsUnitConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsUnitConfig, EMBER_BS_UNIT_MEMBERS)

}  // namespace Model::Configs
