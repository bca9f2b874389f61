/*
 * Reports the radius, enemy limit, attack and cooldown of a row as description values, taken from
 * the members with no arithmetic. The level argument is ignored.
 */
#include "config/battle/AbilityPullClawsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPullClawsConfig, EMBER_ABILITY_PULL_CLAWS_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPullClawsConfig::GetCharacteristics(int32_t) const {
    // Cooldown_ is already a float and goes in as it is; the int32_t members are cast because the
    // braces would reject the narrowing.
    return {{"abilityEffect_AoeRadius", static_cast<float>(AoeRadius_), DescriptionValueType::Integer},
            {"abilityEffect_numEnemies", static_cast<float>(MaxEnemies_), DescriptionValueType::Integer},
            {"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPullClawsConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
