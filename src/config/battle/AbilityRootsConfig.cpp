#include "config/battle/AbilityRootsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRootsConfig, EMBER_ABILITY_ROOTS_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRootsConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRootsConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
