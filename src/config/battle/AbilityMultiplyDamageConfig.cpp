#include "config/battle/AbilityMultiplyDamageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMultiplyDamageConfig, EMBER_ABILITY_MULTIPLY_DAMAGE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMultiplyDamageConfig::GetCharacteristics(int32_t) const {
    // Shown unrounded; a melee factor that is not a number takes the range branch.
    if (MeleeDamageMultiplier_ < 1.0f) {
        return {{"abilityEffect_damageMultiplier_melee", (1.0f - MeleeDamageMultiplier_) * 100.0f, DescriptionValueType::Integer}};
    }
    return {{"abilityEffect_damageMultiplier_range", (1.0f - RangeDamageMultiplier_) * 100.0f, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityMultiplyDamageConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
