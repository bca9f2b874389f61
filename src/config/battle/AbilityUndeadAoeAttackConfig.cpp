#include "config/battle/AbilityUndeadAoeAttackConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityUndeadAoeAttackConfig, EMBER_ABILITY_UNDEAD_AOE_ATTACK_MEMBERS)

std::vector<SpellDescriptionValue> AbilityUndeadAoeAttackConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityUndeadAoeAttackConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
