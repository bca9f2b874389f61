/*
 * Supplies the description values of an area damage row: attack and cooldown as its
 * characteristics, plus one constant entry chosen from stun time or radius.
 */
#include "config/battle/AbilityAoeDamageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeDamageConfig, EMBER_ABILITY_AOE_DAMAGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeDamageConfig::GetCharacteristics(int32_t) const {
    // The level argument is ignored, so a row reports the same two numbers at every level.
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityAoeDamageConfig::GetConstantCharacteristic() const {
    // Stun time wins only when strictly positive: 1.5 is returned as abilityEffect_stunTime, while
    // 0 falls through to the radius entry.
    if (StunTime_ > 0.0f) return {"abilityEffect_stunTime", StunTime_, DescriptionValueType::Integer};
    return {"abilityEffect_AoeRadius", AoeRadius_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
