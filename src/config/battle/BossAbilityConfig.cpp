#include "config/battle/BossAbilityConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BossLevelConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BossAbilityConfig, EMBER_BOSS_ABILITY_MEMBERS)

}  // namespace Model::Configs
