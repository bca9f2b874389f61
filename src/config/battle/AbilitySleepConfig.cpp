/*
 * Reports a sleep row as four labelled stats, the same at every level because the level argument
 * is ignored. No stat is given as constant.
 */
#include "config/battle/AbilitySleepConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySleepConfig, EMBER_ABILITY_SLEEP_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySleepConfig::GetCharacteristics(int32_t) const {
    // The maxQuicksand label carries AoeNumber_, the count of areas, while AoeMaxUnits_ is not
    // listed. AoeNumber_ is the one int32_t here, hence the one cast.
    return {{"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_maxQuicksand", static_cast<float>(AoeNumber_), DescriptionValueType::Integer},
            {"abilityEffect_time", AoeDuration_, DescriptionValueType::Integer},
            {"abilityEffect_AoeRadius", AoeRadius_, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilitySleepConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
