#include "config/battle/AbilitySpiritConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySpiritConfig, EMBER_ABILITY_SPIRIT_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySpiritConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySpiritConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
