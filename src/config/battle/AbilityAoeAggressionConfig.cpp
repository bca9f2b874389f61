#include "config/battle/AbilityAoeAggressionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeAggressionConfig, EMBER_ABILITY_AOE_AGGRESSION_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeAggressionConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoeAggressionConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
