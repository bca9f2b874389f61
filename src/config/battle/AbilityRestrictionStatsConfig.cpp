#include "config/battle/AbilityRestrictionStatsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/StatConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRestrictionStatsConfig, EMBER_ABILITY_RESTRICTION_STATS_MEMBERS)

}  // namespace Model::Configs
