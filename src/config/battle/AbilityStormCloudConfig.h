/*
 * Defines the settings row for a storm cloud and its lightning, using one macro list for both the
 * class body and the .cpp declaration. Four of its members reach the characteristic list.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// The cloud and the lightning each have a radius of their own, so the two must not be swapped when
// reading the row. AttackType may be absent, so check it before dereferencing.
#define EMBER_ABILITY_STORM_CLOUD_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                    \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)    \
    FIELD(float, Aspd)                                         \
    FIELD(float, StormCloudRadius)                             \
    FIELD(float, LightningAoeRadius)                           \
    FIELD(int32_t, LightningCount)                             \
    FIELD(float, LightningDelay)                               \
    FIELD(int32_t, LightningAttack)                            \
    FIELD(float, Cooldown)                                     \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityStormCloud".
class AbilityStormCloudConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityStormCloudConfig, "abilityStormCloud", EMBER_ABILITY_STORM_CLOUD_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
