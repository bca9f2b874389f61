#include "config/battle/AbilityRestrictionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityRestrictionStatsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRestrictionConfig, EMBER_ABILITY_RESTRICTION_MEMBERS,
                         D::Children<&Self::Stats>("Stats"))

}  // namespace Model::Configs
