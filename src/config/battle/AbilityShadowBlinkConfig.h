/*
 * Keeps one row of shadow blink settings as a macro list shared by the class body and the .cpp, so
 * a new member reaches both from one edit. Its characteristic methods return an empty list and a
 * default value whatever the row holds.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// DamageBuff is a REF although its name has no Id ending, so it points to a
// UnitParameterModifierTable row and is not a number. AttackType is optional, which keeps an
// absent text distinct from an empty one.
#define EMBER_ABILITY_SHADOW_BLINK_MEMBERS(FIELD, REF, IDLIST)                \
    FIELD(std::string, Key)                                                   \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                   \
    FIELD(int32_t, Attack)                                                    \
    FIELD(float, AttackAspd)                                                  \
    FIELD(float, TickPeriod)                                                  \
    REF(UnitParameterModifierConfig, DamageBuff, UnitParameterModifierTable)  \
    FIELD(float, Cooldown)                                                    \
    FIELD(float, AttackRange)                                                 \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityShadowBlink".
class AbilityShadowBlinkConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityShadowBlinkConfig, "abilityShadowBlink", EMBER_ABILITY_SHADOW_BLINK_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
