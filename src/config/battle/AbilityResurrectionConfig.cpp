#include "config/battle/AbilityResurrectionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityResurrectionConfig, EMBER_ABILITY_RESURRECTION_MEMBERS)

std::vector<SpellDescriptionValue> AbilityResurrectionConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityResurrectionConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
