/*
 * Shapes one row of a table of ability settings. A single column list feeds EMBER_CONFIG_ROW,
 * which turns it into the members of the class, so columns are added or removed in that list and
 * not in the class body. The row also implements IAbility, which lets callers ask it for
 * description values without knowing which ability table it came from.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// AttackType may hold no value, so check it before reading; the number columns are plain values
// and need no such check.
#define EMBER_ABILITY_PIERCING_MOVE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                      \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)      \
    FIELD(float, Aspd)                                           \
    FIELD(float, AoeRadius)                                      \
    FIELD(float, Cooldown)                                       \
    FIELD(int32_t, PoisonDamage)                                 \
    FIELD(int32_t, NumBlinks)                                    \
    FIELD(float, BlinkRadius)                                    \
    FIELD(float, MinBlinkDistance)                               \
    FIELD(float, DamageInterval)                                 \
    FIELD(int32_t, DamageCount)                                  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityPiercingMove".
class AbilityPiercingMoveConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPiercingMoveConfig, "abilityPiercingMove", EMBER_ABILITY_PIERCING_MOVE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
