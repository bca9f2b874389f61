#include "config/battle/AbilityAddUnitModifierOnAttackConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAddUnitModifierOnAttackConfig, EMBER_ABILITY_ADD_UNIT_MODIFIER_ON_ATTACK_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAddUnitModifierOnAttackConfig::GetCharacteristics(int32_t) const {
    return {{"talentEffect_doubleHit", SpellDescriptionValue::RoundHalfToEven(ApplyOnAttackProbability_ * 100.0f), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityAddUnitModifierOnAttackConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
