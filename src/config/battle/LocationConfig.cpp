#include "config/battle/LocationConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LocationConfig, EMBER_LOCATION_MEMBERS)

}  // namespace Model::Configs
