/*
 * Ties an ability row to a troop level row and a lifetime. Its description methods return empty
 * results, so callers get the lifetime from the row itself.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// GhostTroopId refers to a TroopsLevelConfig row, not a TroopsConfig row, so a key from the plain
// troops table does not belong here.
#define EMBER_ABILITY_RESURRECTION_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                     \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)     \
    REF(TroopsLevelConfig, GhostTroopId, TroopsLevelTable)      \
    FIELD(float, GhostLifetime)

// A row of the table "abilityResurrection".
class AbilityResurrectionConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityResurrectionConfig, "abilityResurrection", EMBER_ABILITY_RESURRECTION_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
