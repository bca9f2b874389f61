#include "config/battle/AbilitySpiritConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySpiritConfig, EMBER_ABILITY_SPIRIT_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySpiritConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_bonusHealth", static_cast<float>(AdditionalHealth_), DescriptionValueType::Integer},
            {"abilityEffect_bonusAttack", static_cast<float>(AdditionalAttack_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilitySpiritConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_time", Duration_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
