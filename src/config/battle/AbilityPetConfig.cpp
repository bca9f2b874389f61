#include "config/battle/AbilityPetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPetConfig, EMBER_ABILITY_PET_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPetConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPetConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
