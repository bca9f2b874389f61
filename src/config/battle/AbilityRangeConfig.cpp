#include "config/battle/AbilityRangeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRangeConfig, EMBER_ABILITY_RANGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRangeConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRangeConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
