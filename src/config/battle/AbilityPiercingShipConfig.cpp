#include "config/battle/AbilityPiercingShipConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingShipConfig, EMBER_ABILITY_PIERCING_SHIP_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingShipConfig::GetCharacteristics(int32_t) const {
    // Truncated: 1.999 shows as 99; an infinite product gives the smallest int.
    const float increase = (DebuffDamageMultiplier_ - 1.0f) * 100.0f;
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_damageIncreaseCoefficient", SpellDescriptionValue::Truncated(increase),
             DescriptionValueType::Integer},
            {"abilityEffect_time", DebuffDuration_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPiercingShipConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_AoeRadius", static_cast<float>(AoeRadius_), DescriptionValueType::Integer};
}

}  // namespace Model::Configs
