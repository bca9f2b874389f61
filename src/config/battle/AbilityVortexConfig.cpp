#include "config/battle/AbilityVortexConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityVortexConfig, EMBER_ABILITY_VORTEX_MEMBERS)

std::vector<SpellDescriptionValue> AbilityVortexConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityVortexConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
