/*
 * Combines attack numbers, a delay and a rebirth count in one ability row, with references to its
 * info row and to an effect row. Both IAbility methods return empty results, so the count is not
 * part of any description value.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// RebirthEffect is a reference although its name lacks the Id ending of the other one; REF, not
// the name, makes it so.
#define EMBER_ABILITY_REBIRTH_LIMITED_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                        \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)        \
    FIELD(int32_t, Attack)                                         \
    FIELD(float, AoeRadius)                                        \
    FIELD(float, RegenerationDelay)                                \
    FIELD(int32_t, NumRebirths)                                    \
    REF(EffectConfig, RebirthEffect, EffectTable)                  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityRebirthLimited".
class AbilityRebirthLimitedConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityRebirthLimitedConfig, "abilityRebirthLimited", EMBER_ABILITY_REBIRTH_LIMITED_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
