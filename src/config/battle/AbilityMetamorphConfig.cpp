#include "config/battle/AbilityMetamorphConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMetamorphConfig, EMBER_ABILITY_METAMORPH_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMetamorphConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityMetamorphConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
