#include "config/battle/TroopsAbilityConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/IAbility.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopsAbilityConfig, EMBER_TROOPS_ABILITY_MEMBERS)

}  // namespace Model::Configs
