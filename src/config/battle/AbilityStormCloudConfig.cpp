/*
 * Reports a storm cloud row as four labelled stats, all read from the row itself and independent
 * of the level. The constant characteristic is left at its default value.
 */
#include "config/battle/AbilityStormCloudConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityStormCloudConfig, EMBER_ABILITY_STORM_CLOUD_MEMBERS)

std::vector<SpellDescriptionValue> AbilityStormCloudConfig::GetCharacteristics(int32_t) const {
    // Count and attack are listed separately and never multiplied: 5 strikes of 40 show as 5 and
    // 40, not 200. The radius is the cloud's, not LightningAoeRadius_.
    return {{"abilityEffect_abilityStormCloud_lightningCount", static_cast<float>(LightningCount_), DescriptionValueType::Integer},
            {"abilityEffect_abilityStormCloud_lightningAttack", static_cast<float>(LightningAttack_), DescriptionValueType::Integer},
            {"abilityEffect_abilityStormCloud_Radius", StormCloudRadius_, DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityStormCloudConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
