#include "config/battle/AbilityPiercingAoeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingAoeConfig, EMBER_ABILITY_PIERCING_AOE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingAoeConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPiercingAoeConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_blinkDistance", BlinkDistance_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
