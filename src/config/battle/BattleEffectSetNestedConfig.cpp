#include "config/battle/BattleEffectSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BattleEffectSetConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/IBattleFieldAbility.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattleEffectSetNestedConfig, EMBER_BATTLE_EFFECT_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
