#include "config/battle/ArmyFieldConfigConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ArmyFieldConfigConfig, EMBER_ARMY_FIELD_CONFIG_MEMBERS)

}  // namespace Model::Configs
