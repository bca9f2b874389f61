#include "config/battle/AbilityMetamorphConfig.h"

#include <cmath>
#include <limits>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityMetamorphConfig, EMBER_ABILITY_METAMORPH_MEMBERS)

std::vector<SpellDescriptionValue> AbilityMetamorphConfig::GetCharacteristics(int32_t) const {
    // The attack rate factor with one decimal: 10 / multiplier in double, rounded half to
    // even, then tenths (0.3 shows as 3.3).
    double rate = std::nearbyint(10.0 / static_cast<double>(AspdMultiplier_)) / 10.0;
    // A tiny multiplier's rate is beyond float: shown as infinity, not an undefined cast.
    if (std::fabs(rate) > std::numeric_limits<float>::max()) rate = std::copysign(HUGE_VAL, rate);
    return {{"abilityEffect_damageMultiplier", DamageMultiplier_, DescriptionValueType::Integer},
            {"abilityEffect_aspdMultiplier", static_cast<float>(rate), DescriptionValueType::Integer},
            {"abilityEffect_time", Duration_, DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityMetamorphConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
