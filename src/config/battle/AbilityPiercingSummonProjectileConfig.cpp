#include "config/battle/AbilityPiercingSummonProjectileConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingSummonProjectileConfig, EMBER_ABILITY_PIERCING_SUMMON_PROJECTILE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingSummonProjectileConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityPiercingSummonProjectileConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
