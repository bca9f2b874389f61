#include "config/battle/AbilityTeleportProjectileConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityTeleportProjectileConfig, EMBER_ABILITY_TELEPORT_PROJECTILE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityTeleportProjectileConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityTeleportProjectileConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
