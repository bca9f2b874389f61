#include "config/battle/AbilityToadJumpConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityToadJumpConfig, EMBER_ABILITY_TOAD_JUMP_MEMBERS)

std::vector<SpellDescriptionValue> AbilityToadJumpConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityToadJumpConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
