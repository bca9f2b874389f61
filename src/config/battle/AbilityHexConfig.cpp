#include "config/battle/AbilityHexConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityHexConfig, EMBER_ABILITY_HEX_MEMBERS)

std::vector<SpellDescriptionValue> AbilityHexConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityHexConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
