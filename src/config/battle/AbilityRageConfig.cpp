#include "config/battle/AbilityRageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRageConfig, EMBER_ABILITY_RAGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRageConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRageConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
