#include "config/battle/AbilityPullClawsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPullClawsConfig, EMBER_ABILITY_PULL_CLAWS_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPullClawsConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPullClawsConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
