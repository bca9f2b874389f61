#include "config/battle/AbilityWhirlwindConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityWhirlwindConfig, EMBER_ABILITY_WHIRLWIND_MEMBERS)

std::vector<SpellDescriptionValue> AbilityWhirlwindConfig::GetCharacteristics(int32_t) const {
    // The rate is shown as the raw float quotient (33.333332 for 10 / 0.3), not rounded.
    return {{"abilityEffect_attackPerSecond", static_cast<float>(Attack_) / TickPeriod_, DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityWhirlwindConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_AoeRadius", AoeRadius_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
