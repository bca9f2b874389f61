/*
 * Joins an ability row to a hero level row and adds a delay and two multipliers. The description
 * methods return empty results, so these values are available from the row's members alone.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// SummonedHeroLevelId refers to a HeroLevelConfig row, so the .cpp includes that type's header for
// the declaration to walk it.
#define EMBER_ABILITY_REBIRTH_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                                    \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)    \
    FIELD(float, RegenerationDelay)                            \
    FIELD(float, HealthMultiplier)                             \
    FIELD(float, AbilitiesCooldownMultiplier)                  \
    REF(HeroLevelConfig, SummonedHeroLevelId, HeroLevelTable)

// A row of the table "abilityRebirth".
class AbilityRebirthConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRebirthConfig, "abilityRebirth", EMBER_ABILITY_REBIRTH_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
