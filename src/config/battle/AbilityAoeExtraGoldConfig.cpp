#include "config/battle/AbilityAoeExtraGoldConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoeExtraGoldConfig, EMBER_ABILITY_AOE_EXTRA_GOLD_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoeExtraGoldConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_AoeRadius", AoeRadius_, DescriptionValueType::Integer},
            {"abilityEffect_cooldown", static_cast<float>(Cooldown_), DescriptionValueType::Integer},
            {"abilityEffect_goldMultiplier", GoldMultiplier_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityAoeExtraGoldConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
