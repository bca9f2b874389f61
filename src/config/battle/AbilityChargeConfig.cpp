#include "config/battle/AbilityChargeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityChargeConfig, EMBER_ABILITY_CHARGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityChargeConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityChargeConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
