#include "config/battle/AbilityWhirlwindConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityWhirlwindConfig, EMBER_ABILITY_WHIRLWIND_MEMBERS)

std::vector<SpellDescriptionValue> AbilityWhirlwindConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityWhirlwindConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
