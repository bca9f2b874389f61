#include "config/battle/AbilityMultiAoeDamageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMultiAoeDamageHitConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMultiAoeDamageConfig, EMBER_ABILITY_MULTI_AOE_DAMAGE_MEMBERS,
                         D::Children<&Self::Hits>("Hits"))

std::vector<SpellDescriptionValue> AbilityMultiAoeDamageConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityMultiAoeDamageConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
