#include "config/battle/AbilityAoeExtraGoldConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeExtraGoldConfig, EMBER_ABILITY_AOE_EXTRA_GOLD_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeExtraGoldConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoeExtraGoldConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
