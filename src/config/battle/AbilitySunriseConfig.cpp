#include "config/battle/AbilitySunriseConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySunriseConfig, EMBER_ABILITY_SUNRISE_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySunriseConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySunriseConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
