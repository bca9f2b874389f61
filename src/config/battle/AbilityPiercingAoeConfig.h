/*
 * Declares the row type for a piercing area attack with a blink, described by its attack, cooldown
 * and blink distance.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Attack is a whole number and is cast to float for the description, while Cooldown and
// BlinkDistance are passed on as stored, without rounding.
#define EMBER_ABILITY_PIERCING_AOE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                     \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)     \
    FIELD(float, Aspd)                                          \
    FIELD(float, AoeRadius)                                     \
    FIELD(int32_t, Attack)                                      \
    FIELD(float, ProjectileSpeed)                               \
    FIELD(float, BlinkDistance)                                 \
    FIELD(float, Cooldown)                                      \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityPiercingAoe".
class AbilityPiercingAoeConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPiercingAoeConfig, "abilityPiercingAoe", EMBER_ABILITY_PIERCING_AOE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Gives the blink distance. The cooldown is in the GetCharacteristics list here, whereas the
    // multi-hit area ability returns its cooldown from this call, so a caller cannot assume which
    // value it gets and must read the key.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
