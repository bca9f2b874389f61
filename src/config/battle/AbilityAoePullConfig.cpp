#include "config/battle/AbilityAoePullConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAoePullConfig, EMBER_ABILITY_AOE_PULL_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAoePullConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityAoePullConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
