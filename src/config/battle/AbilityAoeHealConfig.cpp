#include "config/battle/AbilityAoeHealConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeHealConfig, EMBER_ABILITY_AOE_HEAL_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeHealConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoeHealConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
