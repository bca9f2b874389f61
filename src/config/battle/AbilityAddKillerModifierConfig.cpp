/*
 * Lists the nested modifier rows found under this row's KilerModifier key and appends the modifier
 * time as the last entry. The scan itself is shared code in AbilityAddUnitModifierConfig.
 */
#include "config/battle/AbilityAddKillerModifierConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAddKillerModifierConfig, EMBER_ABILITY_ADD_KILLER_MODIFIER_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAddKillerModifierConfig::GetCharacteristics(int32_t) const {
    // The quoted name only labels the error thrown when the row has no config manager; the key
    // does the matching.
    auto values = AbilityAddUnitModifierConfig::ModifierCharacteristics(*this, "KilerModifier", KilerModifier_);
    values.emplace_back("abilityEffect_time", SpellDescriptionValue::RoundHalfToEven(ModifierTime_), DescriptionValueType::Integer);
    return values;
}

// The empty braces return a default-constructed value.
SpellDescriptionValue AbilityAddKillerModifierConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
