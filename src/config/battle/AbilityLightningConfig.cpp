#include "config/battle/AbilityLightningConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityLightningConfig, EMBER_ABILITY_LIGHTNING_MEMBERS)

std::vector<SpellDescriptionValue> AbilityLightningConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityLightningConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
