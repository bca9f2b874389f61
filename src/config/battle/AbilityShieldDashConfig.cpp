/*
 * Reports a shield dash row as six labelled stats taken from its members with no arithmetic. The
 * level argument is unnamed and unused, so a row gives the same list at every level.
 */
#include "config/battle/AbilityShieldDashConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityShieldDashConfig, EMBER_ABILITY_SHIELD_DASH_MEMBERS)

std::vector<SpellDescriptionValue> AbilityShieldDashConfig::GetCharacteristics(int32_t) const {
    // The int32_t members are cast because a braced list rejects an implicit narrowing to float.
    // The radius listed is ExplosionRadius_; DashRadius_ has no entry.
    return {{"abilityEffect_dashAttack", static_cast<float>(DashAttack_), DescriptionValueType::Integer},
            {"abilityEffect_dashDistance", DashDistance_, DescriptionValueType::Integer},
            {"abilityEffect_radius_pushAway", ExplosionRadius_, DescriptionValueType::Integer},
            {"abilityEffect_power", static_cast<float>(ExplosionAttack_), DescriptionValueType::Integer},
            {"abilityEffect_stunTime", ExplosionStunTime_, DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityShieldDashConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
