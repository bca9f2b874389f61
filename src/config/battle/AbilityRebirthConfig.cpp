#include "config/battle/AbilityRebirthConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/HeroLevelConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRebirthConfig, EMBER_ABILITY_REBIRTH_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRebirthConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRebirthConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
