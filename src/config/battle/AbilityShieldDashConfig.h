/*
 * Defines the settings row for a shield dash, covering the dash itself and the explosion that has
 * its own attack, radius, stun and target restriction. The member list is written once and
 * expanded by both the class body and the .cpp declaration. GetCharacteristics then reads six of
 * the resulting members, while GetConstantCharacteristic returns a default value.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Each name here becomes a member with a trailing underscore, as DashAttack becomes DashAttack_ in
// GetCharacteristics, so renaming an entry that method uses means changing the .cpp too. The type
// matters there as well: turning a float such as DashDistance into int32_t would require a cast in
// its braced list.
#define EMBER_ABILITY_SHIELD_DASH_MEMBERS(FIELD, REF, IDLIST)                             \
    FIELD(std::string, Key)                                                               \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                               \
    FIELD(float, Aspd)                                                                    \
    FIELD(int32_t, DashAttack)                                                            \
    FIELD(float, DashDistance)                                                            \
    FIELD(float, DashRadius)                                                              \
    FIELD(float, DashSpeed)                                                               \
    FIELD(int32_t, ExplosionAttack)                                                       \
    FIELD(float, ExplosionRadius)                                                         \
    FIELD(float, ExplosionDistance)                                                       \
    FIELD(float, ExplosionStunTime)                                                       \
    FIELD(float, ExplosionMoveTime)                                                       \
    FIELD(float, Cooldown)                                                                \
    FIELD(std::optional<std::string>, AttackType)                                         \
    REF(AbilityRestrictionConfig, ExplosionTargetRestrictionId, AbilityRestrictionTable)

// A row of the table "abilityShieldDash".
class AbilityShieldDashConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityShieldDashConfig, "abilityShieldDash", EMBER_ABILITY_SHIELD_DASH_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
