#include "config/battle/AbilityPiercingShipConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingShipConfig, EMBER_ABILITY_PIERCING_SHIP_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingShipConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPiercingShipConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
