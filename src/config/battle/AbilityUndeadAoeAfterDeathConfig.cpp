/*
 * Exposes the duration, damage and radius of the row as labelled description values, the same for
 * each level.
 */
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityUndeadAoeAfterDeathConfig, EMBER_ABILITY_UNDEAD_AOE_AFTER_DEATH_MEMBERS)

std::vector<SpellDescriptionValue> AbilityUndeadAoeAfterDeathConfig::GetCharacteristics(int32_t) const {
    // The damage is the stored column, not a total: PoisonDamage 5 with PoisonDamageCount 4 gives
    // 5, not 20. Duration and radius are tagged Float, so their fractions matter to the reader of
    // the tag.
    return {{"abilityEffect_cloudDuration", AoeDuration_, DescriptionValueType::Float},
            {"abilityEffect_cloudDamage", static_cast<float>(PoisonDamage_), DescriptionValueType::Integer},
            {"abilityEffect_cloudRadius", AoeRadius_, DescriptionValueType::Float}};
}

SpellDescriptionValue AbilityUndeadAoeAfterDeathConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
