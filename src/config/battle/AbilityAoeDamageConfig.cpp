#include "config/battle/AbilityAoeDamageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeDamageConfig, EMBER_ABILITY_AOE_DAMAGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeDamageConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoeDamageConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
