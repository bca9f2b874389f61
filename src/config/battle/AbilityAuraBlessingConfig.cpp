#include "config/battle/AbilityAuraBlessingConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAuraBlessingConfig, EMBER_ABILITY_AURA_BLESSING_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAuraBlessingConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityAuraBlessingConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
