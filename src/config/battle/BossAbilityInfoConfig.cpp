#include "config/battle/BossAbilityInfoConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BossAbilityInfoConfig, EMBER_BOSS_ABILITY_INFO_MEMBERS)

}  // namespace Model::Configs
