#include "config/battle/AbilityWaterPuddlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityWaterPuddlesConfig, EMBER_ABILITY_WATER_PUDDLES_MEMBERS)

std::vector<SpellDescriptionValue> AbilityWaterPuddlesConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityWaterPuddlesConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
