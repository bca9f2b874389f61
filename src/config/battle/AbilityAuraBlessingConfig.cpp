/*
 * Supplies the description values of a blessing row: radius, cooldown, bonus health and bonus
 * attack, with no constant entry to add.
 */
#include "config/battle/AbilityAuraBlessingConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAuraBlessingConfig, EMBER_ABILITY_AURA_BLESSING_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAuraBlessingConfig::GetCharacteristics(int32_t) const {
    // The order of the list is fixed here and differs from the column order: health is reported
    // before attack. The two bonuses are int32_t columns, hence the casts to float.
    return {{"abilityEffect_AoeRadius", AoeRadius_, DescriptionValueType::Integer},
            {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer},
            {"abilityEffect_bonusHealth", static_cast<float>(AdditionalHealth_), DescriptionValueType::Integer},
            {"abilityEffect_bonusAttack", static_cast<float>(AdditionalAttack_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityAuraBlessingConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
