#include "config/battle/EffectStatsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/EffectConfig.h"
#include "config/battle/StatConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(EffectStatsConfig, EMBER_EFFECT_STATS_MEMBERS)

}  // namespace Model::Configs
