#include "config/battle/AbilityDevourConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityDevourConfig, EMBER_ABILITY_DEVOUR_MEMBERS)

std::vector<SpellDescriptionValue> AbilityDevourConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityDevourConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
