#include "config/battle/AbilityMultiShotDebuffConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMultiShotDebuffConfig, EMBER_ABILITY_MULTI_SHOT_DEBUFF_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMultiShotDebuffConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityMultiShotDebuffConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
