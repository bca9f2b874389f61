/*
 * Reports the enemy limit, cooldown, damage and duration of a row as description values; the first
 * three are stored columns and the duration is worked out on each call.
 */
#include "config/battle/AbilityRootsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityRootsConfig, EMBER_ABILITY_ROOTS_MEMBERS)

std::vector<SpellDescriptionValue> AbilityRootsConfig::GetCharacteristics(int32_t) const {
    // The duration is the interval times the count: 0.5 and 6 give 3. A count of 0 gives 0.
    return {{"abilityEffect_numEnemies", static_cast<float>(MaxNumEnemies_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_root_damage", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_root_duration", DamageInterval_ * static_cast<float>(DamageCount_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityRootsConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
