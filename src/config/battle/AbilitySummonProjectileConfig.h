/*
 * Defines the settings row for a projectile summon, with one macro list shared by the class body
 * and the .cpp declaration. Its characteristic methods ignore the row and the level and return
 * empty results.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// SummonedTroopId is a REF, so it has both an id text and a TroopsTable row behind it; an id that
// matches no troop can leave that row null.
#define EMBER_ABILITY_SUMMON_PROJECTILE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                          \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)          \
    FIELD(float, Aspd)                                               \
    REF(TroopsConfig, SummonedTroopId, TroopsTable)                  \
    FIELD(int32_t, TriggerNumber)

// A row of the table "abilitySummonProjectile".
class AbilitySummonProjectileConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySummonProjectileConfig, "abilitySummonProjectile", EMBER_ABILITY_SUMMON_PROJECTILE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
