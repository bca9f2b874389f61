/*
 * Describes the row by the nested modifier rows under its Modifier key, using the scan in
 * AbilityAddUnitModifierConfig.
 */
#include "config/battle/AbilityAddUnitModifierOnStatConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/StatConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAddUnitModifierOnStatConfig, EMBER_ABILITY_ADD_UNIT_MODIFIER_ON_STAT_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAddUnitModifierOnStatConfig::GetCharacteristics(int32_t) const {
    // The level is ignored. Stat and Units do not affect the list, so rows with the same modifier
    // key give the same characteristics.
    return AbilityAddUnitModifierConfig::ModifierCharacteristics(*this, "Modifier", Modifier_);
}

SpellDescriptionValue AbilityAddUnitModifierOnStatConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
