#include "config/battle/AbilitySnowballConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySnowballConfig, EMBER_ABILITY_SNOWBALL_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySnowballConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySnowballConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
