#include "config/battle/AbilitySpiritDruidConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySpiritDruidConfig, EMBER_ABILITY_SPIRIT_DRUID_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySpiritDruidConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySpiritDruidConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
