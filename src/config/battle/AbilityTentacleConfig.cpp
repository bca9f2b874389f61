/*
 * Turns the row's stored numbers into description values and adds a derived effect reference that
 * the member list does not hold.
 */
#include "config/battle/AbilityTentacleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

// TargetGrabbedEffectIdRef is computed and not a list entry, so it has to be named here for the
// declaration to include it.
EMBER_CONFIG_DECLARATION(AbilityTentacleConfig, EMBER_ABILITY_TENTACLE_MEMBERS,
                         D::Children<&Self::TargetGrabbedEffectIdRef>("TargetGrabbedEffectIdRef"))

std::vector<SpellDescriptionValue> AbilityTentacleConfig::GetCharacteristics(int32_t) const {
    // The cast is needed because braces reject an int32_t to float narrowing: MaxEnemies 3 goes
    // out as 3.0 tagged Integer.
    return {{"abilityEffect_numEnemiesGrab", static_cast<float>(MaxEnemies_), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityTentacleConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer};
}

EffectConfig* AbilityTentacleConfig::TargetGrabbedEffectIdRef() const {
    AbilityInfoConfig* info = AbilityInfoIdRef();
    // Null means that the row has no resolved description row; callers must check for it before
    // using the effect.
    return info == nullptr ? nullptr : info->TargetEffectIdRef();
}

}  // namespace Model::Configs
