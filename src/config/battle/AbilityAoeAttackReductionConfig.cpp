#include "config/battle/AbilityAoeAttackReductionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeAttackReductionConfig, EMBER_ABILITY_AOE_ATTACK_REDUCTION_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeAttackReductionConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAoeAttackReductionConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
