/*
 * Declares the row type for the kraken cannon ability, whose values are read as columns and not
 * through the description calls.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Cooldown and RestoreDelay are separate float columns, and neither is derived from the other
// here.
#define EMBER_ABILITY_KRAKEN_CANNON_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)      \
    FIELD(int32_t, Attack)                                       \
    FIELD(std::optional<std::string>, AttackType)                \
    FIELD(float, Cooldown)                                       \
    FIELD(float, RestoreDelay)

// A row of the table "abilityKrakenCannon".
class AbilityKrakenCannonConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityKrakenCannonConfig, "abilityKrakenCannon", EMBER_ABILITY_KRAKEN_CANNON_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Throws Ember::NotImplementedException, as GetCharacteristics does. Code that walks abilities
    // through IAbility gets an exception from this row, not an empty result.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
