#include "config/battle/AbilityAuraDefenceConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAuraDefenceConfig, EMBER_ABILITY_AURA_DEFENCE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAuraDefenceConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAuraDefenceConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
