#include "config/battle/AbilityMindControlConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMindControlConfig, EMBER_ABILITY_MIND_CONTROL_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMindControlConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityMindControlConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
