#include "config/battle/AbilityMeleeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMeleeConfig, EMBER_ABILITY_MELEE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMeleeConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityMeleeConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
