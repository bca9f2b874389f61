#include "config/battle/AbilityAoePullConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoePullConfig, EMBER_ABILITY_AOE_PULL_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoePullConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoePullConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
