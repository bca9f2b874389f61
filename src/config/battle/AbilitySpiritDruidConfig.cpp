#include "config/battle/AbilitySpiritDruidConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySpiritDruidConfig, EMBER_ABILITY_SPIRIT_DRUID_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySpiritDruidConfig::GetCharacteristics(int32_t) const {
    // The faster swing as a percentage: (1 - multiplier) * 100 in float, rounded in double.
    const float faster = (1.0f - AspdMultiplier_) * 100.0f;
    return {{"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_time", Duration_, DescriptionValueType::Integer},
            {"abilityEffect_bonusAttack", AdditionalAttack_, DescriptionValueType::Integer},
            {"abilityEffect_bonusHealthHero", static_cast<float>(AdditionalHealth_), DescriptionValueType::Integer},
            {"abilityEffect_bonusAspdHero", SpellDescriptionValue::RoundHalfToEven(faster), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilitySpiritDruidConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_auraRadius", Radius_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
