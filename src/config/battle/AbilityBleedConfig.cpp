#include "config/battle/AbilityBleedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityBleedConfig, EMBER_ABILITY_BLEED_MEMBERS)

std::vector<SpellDescriptionValue> AbilityBleedConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityBleedConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
