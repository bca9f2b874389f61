#include "config/battle/AbilitySummonConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySummonConfig, EMBER_ABILITY_SUMMON_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySummonConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySummonConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
