#include "config/battle/AbilityDarknessSummonConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityDarknessSummonConfig, EMBER_ABILITY_DARKNESS_SUMMON_MEMBERS)

std::vector<SpellDescriptionValue> AbilityDarknessSummonConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityDarknessSummonConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
