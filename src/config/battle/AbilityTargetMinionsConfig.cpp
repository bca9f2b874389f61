#include "config/battle/AbilityTargetMinionsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityTargetMinionsConfig, EMBER_ABILITY_TARGET_MINIONS_MEMBERS)

std::vector<SpellDescriptionValue> AbilityTargetMinionsConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityTargetMinionsConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
