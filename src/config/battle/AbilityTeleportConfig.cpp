#include "config/battle/AbilityTeleportConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityTeleportConfig, EMBER_ABILITY_TELEPORT_MEMBERS)

std::vector<SpellDescriptionValue> AbilityTeleportConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityTeleportConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
