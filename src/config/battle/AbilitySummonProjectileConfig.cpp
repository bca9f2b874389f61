#include "config/battle/AbilitySummonProjectileConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySummonProjectileConfig, EMBER_ABILITY_SUMMON_PROJECTILE_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySummonProjectileConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySummonProjectileConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
