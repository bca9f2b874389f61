#include "config/battle/BossDamageThresholdNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BossDamageThresholdConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BossDamageThresholdNestedConfig, EMBER_BOSS_DAMAGE_THRESHOLD_NESTED_MEMBERS)

}  // namespace Model::Configs
