/*
 * Answers both characteristic queries by forwarding them to the ability this row refers to.
 * AddedAbility resolves the reference for both, so an id that finds no ability throws instead of
 * giving an empty description.
 */
#include "config/battle/AbilityAddUnitAbilityConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/UnitSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityAddUnitAbilityConfig, EMBER_ABILITY_ADD_UNIT_ABILITY_MEMBERS)

std::vector<SpellDescriptionValue> AbilityAddUnitAbilityConfig::GetCharacteristics(int32_t level) const {
    return AddedAbility().GetCharacteristics(level);
}

SpellDescriptionValue AbilityAddUnitAbilityConfig::GetConstantCharacteristic() const {
    return AddedAbility().GetConstantCharacteristic();
}

const IAbility& AbilityAddUnitAbilityConfig::AddedAbility() const {
    // Null is turned into an exception here, so the two callers can use the result without a
    // check.
    const IAbility* added = AddAbilityIdRef();
    if (added == nullptr) {
        // A missing id prints as empty quotes in the message, since AddAbilityId_ is optional.
        throw Ember::InvalidOperationException(Ember::Format(
            "Table '{0}', row '{1}': AddAbilityId '{2}' names no ability.", TableName, Key_,
            AddAbilityId_.value_or("")));
    }
    return *added;
}

}  // namespace Model::Configs
