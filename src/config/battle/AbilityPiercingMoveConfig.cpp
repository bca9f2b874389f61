#include "config/battle/AbilityPiercingMoveConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityPiercingMoveConfig, EMBER_ABILITY_PIERCING_MOVE_MEMBERS)

std::vector<SpellDescriptionValue> AbilityPiercingMoveConfig::GetCharacteristics(int32_t) const {
    return {{"abilityEffect_attackPerSecond", static_cast<float>(PoisonDamage_), DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_deathFlight_count", static_cast<float>(NumBlinks_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityPiercingMoveConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
