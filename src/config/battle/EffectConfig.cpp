#include "config/battle/EffectConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/EffectStatsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(EffectConfig, EMBER_EFFECT_MEMBERS, D::Children<&Self::Stats>("Stats"))

}  // namespace Model::Configs
