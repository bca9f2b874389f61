#include "config/battle/AbilitySunriseConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySunriseConfig, EMBER_ABILITY_SUNRISE_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySunriseConfig::GetCharacteristics(int32_t) const {
    // Both truncated: 50 / 0.3 shows as 166, and 0.53 as 52 (52.999996 in float). A zero
    // tick period gives infinity, which the truncation turns into the smallest int.
    const float perSecond = static_cast<float>(FlameDamage_) / FlameTickPeriod_;
    const float reduction = BuffDamageReduceCoefficient_ * 100.0f;
    return {{"abilityEffect_radius_damage", static_cast<float>(FlameAoeRadius_), DescriptionValueType::Integer},
            {"abilityEffect_radius_buff", static_cast<float>(BuffAoeRadius_), DescriptionValueType::Integer},
            {"abilityEffect_attackPerSecond", SpellDescriptionValue::Truncated(perSecond), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_bonusAttack", static_cast<float>(BuffAdditionalAttack_), DescriptionValueType::Integer},
            {"abilityEffect_damageReduceCoefficientFireMage", SpellDescriptionValue::Truncated(reduction),
             DescriptionValueType::Integer},
            {"abilityEffect_time", BuffDuration_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilitySunriseConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
