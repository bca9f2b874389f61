#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPoisonDebuffPuddlesConfig, EMBER_ABILITY_POISON_DEBUFF_PUDDLES_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPoisonDebuffPuddlesConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPoisonDebuffPuddlesConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
