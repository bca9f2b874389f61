#include "config/battle/AbilityMultiAoeDamageHitConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityMultiAoeDamageConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMultiAoeDamageHitConfig, EMBER_ABILITY_MULTI_AOE_DAMAGE_HIT_MEMBERS)

}  // namespace Model::Configs
