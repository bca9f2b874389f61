/*
 * Describes a modifier by scanning the nested modifier table for rows that carry its key.
 * ModifierCharacteristics does the scan, and GetCharacteristics passes it this row's own key.
 * GetBattlefieldAbilityValues reduces that same list to integers, so both views agree in order and
 * length.
 */
#include "config/battle/AbilityAddUnitModifierConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "config/battle/UnitParameterModifierNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAddUnitModifierConfig, EMBER_ABILITY_ADD_UNIT_MODIFIER_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAddUnitModifierConfig::GetCharacteristics(int32_t) const {
    return ModifierCharacteristics(*this, "Modifier", Modifier_);
}

SpellDescriptionValue AbilityAddUnitModifierConfig::GetConstantCharacteristic() const { return {}; }

std::vector<int32_t> AbilityAddUnitModifierConfig::GetBattlefieldAbilityValues() const {
    std::vector<int32_t> values;
    // The level is ignored by GetCharacteristics, so 0 is only a placeholder. The values are
    // already rounded, so truncation changes their type and not their amount.
    for (const auto& value : GetCharacteristics(0)) values.push_back(SpellDescriptionValue::TruncateToInt(value.Value));
    return values;
}

// Static, and given the row and key, so that rows of other tables can use it; member serves only
// the error text.
std::vector<SpellDescriptionValue> AbilityAddUnitModifierConfig::ModifierCharacteristics(
    const IConfig& row, std::string_view member, const std::optional<std::string>& modifierKey) {
    std::vector<SpellDescriptionValue> values;
    IConfigManager* manager = row.ConfigManager();
    if (manager == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format(
            "Table '{0}': {1} has no config manager to find its modifier rows.", row.ConfigName(), member));
    }
    auto* nested = manager->UnitParameterModifierNestedTable();
    // A missing table gives an empty list, while a missing manager throws.
    if (nested == nullptr) return values;
    // The modifier's key text, not its Ref or grouped map: every nested row of that key in
    // file order, whatever its type.
    for (auto&& entry : *nested) {
        const UnitParameterModifierNestedConfig* modifier = entry.second;
        // Compares optionals, so a row without a modifier key never matches a nested row that has
        // one.
        if (modifier->ModifierKey() != modifierKey) continue;
        // Formatting comes before rounding, so it is the formatted number that becomes whole.
        values.emplace_back(modifier->Caption(),
                            SpellDescriptionValue::RoundHalfToEven(
                                SpellDescriptionValue::ValueFormat(modifier->Format(), modifier->Value())),
                            DescriptionValueType::Integer);
    }
    return values;
}

}  // namespace Model::Configs
