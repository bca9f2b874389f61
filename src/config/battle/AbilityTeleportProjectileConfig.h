/*
 * Declares an ability row with its own attack value and several speeds, all taken from one member
 * list. The class body and the .cpp declaration expand the same list, and both description
 * overrides return empty results.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A REF added here also needs the header of its row type included in the .cpp, where the
// declaration requires complete types.
#define EMBER_ABILITY_TELEPORT_PROJECTILE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                            \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)            \
    FIELD(int32_t, Attack)                                             \
    FIELD(float, Aspd)                                                 \
    FIELD(float, AspdTeleportIn)                                       \
    FIELD(float, AspdTeleportOut)                                      \
    FIELD(float, MinAttackDistance)                                    \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityTeleportProjectile".
class AbilityTeleportProjectileConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityTeleportProjectileConfig, "abilityTeleportProjectile", EMBER_ABILITY_TELEPORT_PROJECTILE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Returns a default-constructed value, so callers get no number from it.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
