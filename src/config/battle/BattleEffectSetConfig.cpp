#include "config/battle/BattleEffectSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BattleEffectSetNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattleEffectSetConfig, EMBER_BATTLE_EFFECT_SET_MEMBERS, D::Unwalked<&Self::Effects>("Effects"))

}  // namespace Model::Configs
