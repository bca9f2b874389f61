#include "config/battle/AbilityRebirthLimitedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRebirthLimitedConfig, EMBER_ABILITY_REBIRTH_LIMITED_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRebirthLimitedConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRebirthLimitedConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
