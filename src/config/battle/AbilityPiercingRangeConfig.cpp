#include "config/battle/AbilityPiercingRangeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingRangeConfig, EMBER_ABILITY_PIERCING_RANGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingRangeConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPiercingRangeConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
