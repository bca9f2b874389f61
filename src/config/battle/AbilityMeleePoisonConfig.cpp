#include "config/battle/AbilityMeleePoisonConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMeleePoisonConfig, EMBER_ABILITY_MELEE_POISON_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMeleePoisonConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityMeleePoisonConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
