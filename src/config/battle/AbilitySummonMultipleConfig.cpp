#include "config/battle/AbilitySummonMultipleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySummonMultipleConfig, EMBER_ABILITY_SUMMON_MULTIPLE_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySummonMultipleConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySummonMultipleConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
