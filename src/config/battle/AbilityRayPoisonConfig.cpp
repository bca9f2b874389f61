#include "config/battle/AbilityRayPoisonConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRayPoisonConfig, EMBER_ABILITY_RAY_POISON_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRayPoisonConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRayPoisonConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
