#include "config/battle/AbilityPoisonPuddlesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPoisonPuddlesConfig, EMBER_ABILITY_POISON_PUDDLES_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPoisonPuddlesConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_attack", static_cast<float>(Attack_), DescriptionValueType::Integer},
            {"abilityEffect_poisonAttack", static_cast<float>(PoisonDamage_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPoisonPuddlesConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
