#include "config/battle/AbilityHpAddModifierConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/UnitSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityHpAddModifierConfig, EMBER_ABILITY_HP_ADD_MODIFIER_MEMBERS)

std::vector<SpellDescriptionValue> AbilityHpAddModifierConfig::GetCharacteristics(int32_t) const {
    return {{"talentEffect_bonusDamageDependOnHp", SpellDescriptionValue::RoundHalfToEven(AttackMultiplier_ * 100.0f), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityHpAddModifierConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
