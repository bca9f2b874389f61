/*
 * Declares an area damage row that carries its columns as data but describes nothing through
 * IAbility. One macro list feeds both the class body and the declaration in the source file.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Comments cannot follow the backslashes here, because a backslash must end its line to continue
// the macro. The last entry has none, which closes the list.
#define EMBER_ABILITY_AOE_DAMAGE_SUICIDE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                           \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)           \
    FIELD(float, AoeRadius)                                           \
    FIELD(int32_t, Attack)                                            \
    FIELD(float, TargetRefreshDuration)                               \
    FIELD(float, AttackRange)                                         \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityAoeDamageSuicide".
class AbilityAoeDamageSuicideConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityAoeDamageSuicideConfig, "abilityAoeDamageSuicide", EMBER_ABILITY_AOE_DAMAGE_SUICIDE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    // Built from empty braces, just as GetCharacteristics returns an empty vector whatever the
    // level.
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
