/*
 * Defines the settings row for a druid spirit, with one macro list expanded by the class body and
 * the .cpp declaration. Five stats go into the characteristic list, one of them computed from
 * AspdMultiplier, and Radius is the constant characteristic.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

#define EMBER_ABILITY_SPIRIT_DRUID_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                     \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)     \
    FIELD(float, Aspd)                                          \
    FIELD(float, AspdMultiplier)                                \
    FIELD(float, AdditionalAttack)                              \
    FIELD(int32_t, AdditionalHealth)                            \
    FIELD(float, Duration)                                      \
    FIELD(float, MoveSpeed)                                     \
    FIELD(float, BuffDuration)                                  \
    FIELD(float, Radius)                                        \
    FIELD(float, Cooldown)

// A row of the table "abilitySpiritDruid".
class AbilitySpiritDruidConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySpiritDruidConfig, "abilitySpiritDruid", EMBER_ABILITY_SPIRIT_DRUID_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
