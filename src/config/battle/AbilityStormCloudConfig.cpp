#include "config/battle/AbilityStormCloudConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityStormCloudConfig, EMBER_ABILITY_STORM_CLOUD_MEMBERS)

std::vector<SpellDescriptionValue> AbilityStormCloudConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityStormCloudConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
