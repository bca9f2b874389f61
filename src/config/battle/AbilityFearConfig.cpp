#include "config/battle/AbilityFearConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityFearConfig, EMBER_ABILITY_FEAR_MEMBERS)

std::vector<SpellDescriptionValue> AbilityFearConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityFearConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
