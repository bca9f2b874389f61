/*
 * Declares the row type for one hit of a multi-hit area ability, which names its owner while the
 * owner gathers its hits.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// MultiAoeDamageAbilityId is the link that the owner's gathering follows, so a hit whose reference
// resolves to another row is absent from that owner's list and damage sum. The owner keeps hits in
// file order, so changing AttackNumber alone does not reorder them. The owner's header includes
// this one, so the owner's full type is brought in by the .cpp and not here.
#define EMBER_ABILITY_MULTI_AOE_DAMAGE_HIT_MEMBERS(FIELD, REF, IDLIST)                     \
    FIELD(std::string, Key)                                                                \
    REF(AbilityMultiAoeDamageConfig, MultiAoeDamageAbilityId, AbilityMultiAoeDamageTable)  \
    FIELD(int32_t, AttackNumber)                                                           \
    FIELD(float, AoeRadius)                                                                \
    FIELD(int32_t, AoeAngle)                                                               \
    FIELD(int32_t, Attack)                                                                 \
    FIELD(float, Cooldown)                                                                 \
    FIELD(float, Duration)                                                                 \
    FIELD(bool, IsAttackReductedByDistance)                                                \
    FIELD(std::optional<std::string>, DamageShape)                                         \
    FIELD(float, AoeRectSizeX)                                                             \
    FIELD(float, AoeRectSizeZ)                                                             \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityMultiAoeDamageHit".
class AbilityMultiAoeDamageHitConfig final : public IConfig {
    EMBER_CONFIG_ROW(AbilityMultiAoeDamageHitConfig, "abilityMultiAoeDamageHit", EMBER_ABILITY_MULTI_AOE_DAMAGE_HIT_MEMBERS)
};

}  // namespace Model::Configs
