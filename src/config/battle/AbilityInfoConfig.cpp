#include "config/battle/AbilityInfoConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityInfoConfig, EMBER_ABILITY_INFO_MEMBERS)

}  // namespace Model::Configs
