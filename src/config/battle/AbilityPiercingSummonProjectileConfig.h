/*
 * Holds a row that points at two others, an ability info row and a troop row, next to its own
 * numbers. The column list is expanded by EMBER_CONFIG_ROW here and passed to
 * EMBER_CONFIG_DECLARATION in the .cpp, so one edit reaches both. The two IAbility methods return
 * empty results for this row, so its numbers are not offered as description values.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// SummonedTroopId leads to a TroopsConfig row, while AbilityResurrectionConfig refers to a
// TroopsLevelConfig row. The row type and the table in a REF belong together and must change
// together.
#define EMBER_ABILITY_PIERCING_SUMMON_PROJECTILE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                                   \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                   \
    FIELD(float, Aspd)                                                        \
    FIELD(float, AoeRadius)                                                   \
    FIELD(int32_t, Attack)                                                    \
    FIELD(float, ProjectileSpeed)                                             \
    REF(TroopsConfig, SummonedTroopId, TroopsTable)                           \
    FIELD(int32_t, TriggerNumber)                                             \
    FIELD(float, Distance)                                                    \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityPiercingSummonProjectile".
class AbilityPiercingSummonProjectileConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPiercingSummonProjectileConfig, "abilityPiercingSummonProjectile", EMBER_ABILITY_PIERCING_SUMMON_PROJECTILE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
