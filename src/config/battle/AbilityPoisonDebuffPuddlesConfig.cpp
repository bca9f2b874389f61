/*
 * Turns the stored columns of a row into the values shown in an ability description. Everything is
 * read from the row's own members, so the unnamed level argument changes nothing.
 */
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPoisonDebuffPuddlesConfig, EMBER_ABILITY_POISON_DEBUFF_PUDDLES_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPoisonDebuffPuddlesConfig::GetCharacteristics(int32_t) const {
    // Rounded: 1.125 shows as 12, 1.375 as 38.
    const float increase = (DebuffDamageMultiplier_ - 1.0f) * 100.0f;
    // Converting an int32_t member to float inside braces is a narrowing error, hence the casts on
    // the whole-number columns. A multiplier of 0.75 makes the increase -25, so a factor below 1
    // yields a negative entry.
    return {{"abilityEffect_numPoisonPuddles", static_cast<float>(NumPuddles_), DescriptionValueType::Integer},
            {"abilityEffect_AoeRadius", PuddleRadius_, DescriptionValueType::Integer},
            {"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_poisonAttack", static_cast<float>(PoisonDamage_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_damageIncreaseCoefficient", SpellDescriptionValue::RoundedToInt(increase),
             DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPoisonDebuffPuddlesConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
