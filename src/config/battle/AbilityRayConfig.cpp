#include "config/battle/AbilityRayConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRayConfig, EMBER_ABILITY_RAY_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRayConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRayConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
