/*
 * Declares a summoning row whose description is worked out from the summoned troop at the
 * requested level, not from its own columns. The chain runs from the troop to its
 * summon-after-death ability, and from there to the second troop.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

#define EMBER_ABILITY_DARKNESS_SUMMON_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                        \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)        \
    FIELD(float, Aspd)                                             \
    REF(TroopsConfig, SummonedTroopId, TroopsTable)                \
    FIELD(float, Cooldown)                                         \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityDarknessSummon".
class AbilityDarknessSummonConfig final : public IConfig, public IAbility {
    // GetCharacteristics throws InvalidOperationException when the troop has no summon-after-death
    // ability. A troop with no aggression ability is accepted and reports a taunt radius of 0.
    EMBER_CONFIG_ROW(AbilityDarknessSummonConfig, "abilityDarknessSummon", EMBER_ABILITY_DARKNESS_SUMMON_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
