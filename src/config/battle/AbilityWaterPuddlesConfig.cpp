/*
 * Splits the row's display numbers between the two overrides: puddle count, attack and cooldown in
 * the list, the area radius as the constant characteristic.
 */
#include "config/battle/AbilityWaterPuddlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityWaterPuddlesConfig, EMBER_ABILITY_WATER_PUDDLES_MEMBERS)

std::vector<SpellDescriptionValue> AbilityWaterPuddlesConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_numPuddles", static_cast<float>(NumPuddles_), DescriptionValueType::Integer},
            {"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityWaterPuddlesConfig::GetConstantCharacteristic() const {
    // AoeRadius_ is an int32_t, so it needs the cast inside braces. A float holds whole numbers
    // exactly up to 16,777,216, far from a radius such as 3.
    return {"abilityEffect_AoeRadius", static_cast<float>(AoeRadius_), DescriptionValueType::Integer};
}

}  // namespace Model::Configs
