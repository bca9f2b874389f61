#include "config/battle/AbilityRangeStunConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRangeStunConfig, EMBER_ABILITY_RANGE_STUN_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRangeStunConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRangeStunConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
