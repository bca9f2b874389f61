#include "config/battle/AbilityAoeDamageSuicideConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeDamageSuicideConfig, EMBER_ABILITY_AOE_DAMAGE_SUICIDE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeDamageSuicideConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoeDamageSuicideConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
