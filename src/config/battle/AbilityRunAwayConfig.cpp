#include "config/battle/AbilityRunAwayConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRunAwayConfig, EMBER_ABILITY_RUN_AWAY_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRunAwayConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityRunAwayConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
