#include "config/battle/AbilityPoisonPuddlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPoisonPuddlesConfig, EMBER_ABILITY_POISON_PUDDLES_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPoisonPuddlesConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPoisonPuddlesConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
