#include "config/battle/AbilityPiercingFireConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingFireConfig, EMBER_ABILITY_PIERCING_FIRE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingFireConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPiercingFireConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
