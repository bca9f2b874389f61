/*
 * Declares the row type for the level-up ability, which adds a single number to the shared ability
 * info.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Cooldown is not part of any description: GetCharacteristics returns an empty list and
// GetConstantCharacteristic a default value.
#define EMBER_ABILITY_LEVELUP_MEMBERS(FIELD, REF, IDLIST)    \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(float, Cooldown)

// A row of the table "abilityLevelup".
class AbilityLevelupConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityLevelupConfig, "abilityLevelup", EMBER_ABILITY_LEVELUP_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
