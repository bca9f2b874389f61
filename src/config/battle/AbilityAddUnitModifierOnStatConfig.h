/*
 * Declares a config row that links a modifier to a unit set and a stat. One macro holds the
 * members for both the class and its source file.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Each REF names the row type, the member and the table it is looked up in; the source file
// includes those row types because the expansion needs them complete.
#define EMBER_ABILITY_ADD_UNIT_MODIFIER_ON_STAT_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                  \
    REF(UnitParameterModifierConfig, Modifier, UnitParameterModifierTable)   \
    REF(UnitSetConfig, Units, UnitSetTable)                                  \
    FIELD(std::optional<std::string>, Group)                                 \
    REF(StatConfig, Stat, StatTable)

// A row of the table "abilityAddUnitModifierOnStat".
class AbilityAddUnitModifierOnStatConfig final : public IConfig, public IAbility {
    // Expands the list into this class; GetCharacteristics relies on the Modifier_ field that
    // comes from it.
    EMBER_CONFIG_ROW(AbilityAddUnitModifierOnStatConfig, "abilityAddUnitModifierOnStat", EMBER_ABILITY_ADD_UNIT_MODIFIER_ON_STAT_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
