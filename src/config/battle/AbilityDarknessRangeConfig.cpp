#include "config/battle/AbilityDarknessRangeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"
#include "config/battle/StatConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityDarknessRangeConfig, EMBER_ABILITY_DARKNESS_RANGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityDarknessRangeConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityDarknessRangeConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
