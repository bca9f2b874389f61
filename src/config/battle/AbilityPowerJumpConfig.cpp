#include "config/battle/AbilityPowerJumpConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPowerJumpConfig, EMBER_ABILITY_POWER_JUMP_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPowerJumpConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPowerJumpConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
