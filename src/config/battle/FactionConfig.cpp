#include "config/battle/FactionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(FactionConfig, EMBER_FACTION_MEMBERS)

}  // namespace Model::Configs
