/*
 * Maps five of the row's columns to labelled description values, leaving the constant
 * characteristic default-constructed.
 */
#include "config/battle/AbilityTornadoConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityTornadoConfig, EMBER_ABILITY_TORNADO_MEMBERS)

std::vector<SpellDescriptionValue> AbilityTornadoConfig::GetCharacteristics(int32_t) const {
    // The level is ignored, so each level gets the same numbers. Floats pass through unrounded
    // even when tagged Integer: a Duration of 4.5 leaves here as 4.5. The label for the area
    // radius takes AbsorbRadius_, not FallRadius_.
    return {{"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_time", Duration_, DescriptionValueType::Integer},
            {"abilityEffect_numEnemies", static_cast<float>(MaxEnemies_), DescriptionValueType::Integer},
            {"abilityEffect_AoeRadius", AbsorbRadius_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityTornadoConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
