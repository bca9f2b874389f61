#include "config/battle/AbilityAoeAttackReductionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeAttackReductionConfig, EMBER_ABILITY_AOE_ATTACK_REDUCTION_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeAttackReductionConfig::GetCharacteristics(int32_t) const {
    // Truncated: 0.8 shows as 19, since (1 - 0.8) * 100 is 19.999998 in float.
    const float reduction = (1.0f - AttackMultiplier_) * 100.0f;
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_damage_reduction", SpellDescriptionValue::Truncated(reduction), DescriptionValueType::Integer},
            {"abilityEffect_time", Duration_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityAoeAttackReductionConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_AoeRadius", AoeRadius_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
