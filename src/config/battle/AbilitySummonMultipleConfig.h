#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/CharacterAnimationType.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

#define EMBER_ABILITY_SUMMON_MULTIPLE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                        \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)        \
    FIELD(float, Aspd)                                             \
    REF(TroopsConfig, SummonedTroopId, TroopsTable)                \
    FIELD(float, Cooldown)                                         \
    FIELD(int32_t, NumSummons)                                     \
    FIELD(std::optional<std::string>, AnimationType)

// A row of the table "abilitySummonMultiple".
class AbilitySummonMultipleConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySummonMultipleConfig, "abilitySummonMultiple", EMBER_ABILITY_SUMMON_MULTIPLE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;

    // "AnimationType" as the summoner's animation kind; a text that is not exactly one of
    // its names is a design error naming this row.
    CharacterAnimationType GetAnimationType() const;
};

}  // namespace Model::Configs
