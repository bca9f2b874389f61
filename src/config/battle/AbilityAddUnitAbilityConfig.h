/*
 * Declares a config row that stands in for another ability when its characteristics are asked for.
 * The class and its source file expand the same member macro.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AddAbilityId is typed by the IAbility interface and not by one row type, so the forwarding code
// needs only the interface's methods.
#define EMBER_ABILITY_ADD_UNIT_ABILITY_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                         \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)         \
    REF(IAbility, AddAbilityId, AbilityTable)                       \
    REF(UnitSetConfig, Units, UnitSetTable)                         \
    FIELD(std::optional<std::string>, Group)

// A row of the table "abilityAddUnitAbility".
class AbilityAddUnitAbilityConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAddUnitAbilityConfig, "abilityAddUnitAbility", EMBER_ABILITY_ADD_UNIT_ABILITY_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;

private:
    // Throws InvalidOperationException when the reference finds nothing; the returned ability is
    // not owned by this row.
    const IAbility& AddedAbility() const;

public:
};

}  // namespace Model::Configs
