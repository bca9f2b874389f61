#include "config/battle/AbilityLevelupConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityLevelupConfig, EMBER_ABILITY_LEVELUP_MEMBERS)

std::vector<SpellDescriptionValue> AbilityLevelupConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityLevelupConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
