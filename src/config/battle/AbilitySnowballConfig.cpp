/*
 * Splits the snowball's displayed stats in two: four go into the list and the maximum distance is
 * returned on its own as the constant one. Both come straight from the row, and the level changes
 * neither.
 */
#include "config/battle/AbilitySnowballConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySnowballConfig, EMBER_ABILITY_SNOWBALL_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySnowballConfig::GetCharacteristics(int32_t) const {
    // Attack_ and MaxEnemies_ are int32_t and need the cast to float inside braces; whole numbers
    // up to 16777216 survive it exactly.
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_stunTime", StunTime_, DescriptionValueType::Integer},
            {"abilityEffect_numEnemies", static_cast<float>(MaxEnemies_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilitySnowballConfig::GetConstantCharacteristic() const {
    // The distance is returned only here, so a caller that reads just the list does not see it.
    return {"abilityEffect_snowballDistance", MaxDistance_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
