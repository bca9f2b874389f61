#include "config/battle/AbilityFireGolemConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityFireGolemConfig, EMBER_ABILITY_FIRE_GOLEM_MEMBERS)

std::vector<SpellDescriptionValue> AbilityFireGolemConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityFireGolemConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
