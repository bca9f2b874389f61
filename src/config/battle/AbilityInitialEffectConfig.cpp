#include "config/battle/AbilityInitialEffectConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityInitialEffectConfig, EMBER_ABILITY_INITIAL_EFFECT_MEMBERS)

std::vector<SpellDescriptionValue> AbilityInitialEffectConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityInitialEffectConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
