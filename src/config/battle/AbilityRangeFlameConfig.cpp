#include "config/battle/AbilityRangeFlameConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRangeFlameConfig, EMBER_ABILITY_RANGE_FLAME_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRangeFlameConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRangeFlameConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
