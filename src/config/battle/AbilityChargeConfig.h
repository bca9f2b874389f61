/*
 * Declares a charge row holding a speed, an attack value and a minimum range, plus a reference to
 * a restriction on approaching targets. It reports no characteristics, and its constant entry is
 * built from empty braces.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// The second REF argument names the id column and the first gives the row type it yields. Both
// referenced types must be complete where the source file expands its declaration, which is why it
// includes their headers.
#define EMBER_ABILITY_CHARGE_MEMBERS(FIELD, REF, IDLIST)                                 \
    FIELD(std::string, Key)                                                              \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                              \
    FIELD(float, Aspd)                                                                   \
    FIELD(float, ChargeSpeed)                                                            \
    FIELD(int32_t, Attack)                                                               \
    FIELD(float, MinChargeRange)                                                         \
    REF(AbilityRestrictionConfig, TargetApproachRestrictionId, AbilityRestrictionTable)  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityCharge".
class AbilityChargeConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityChargeConfig, "abilityCharge", EMBER_ABILITY_CHARGE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
